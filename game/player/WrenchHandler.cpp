/*
 * Times a repair and pays for it. Aim holds the machine in reach and offers the button only if it
 * needs mending. startRepairing launches a coroutine that waits, looks at the machine again and
 * then restores it, and stopRepairing cancels that wait without a reward.
 */
#include "game/player/WrenchHandler.h"

#include "engine/core/SceneManager.h"
#include "game/core/HospitalRoom.h"
#include "game/player/GarbageHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kRepairSeconds = 3;
constexpr int kWrenchTakenStep = 14;
constexpr int kTutorialRepairStep = 15;

}  // namespace

void WrenchHandler::EquipWrench() {
    Take(kWrenchTakenStep);
    Show(Wrench);
}

void WrenchHandler::UnEquipWrench() {
    PutAway();
    stopRepairing();
    Hide(Wrench);
}

void WrenchHandler::startRepairing() {
    stopRepairing();  // a second finger starts over
    Show(WrenchAnim);
    WrenchAnim->SetBool("repair", true);
    // With no machine in aim the wrench still moves, but nothing is timed or paid.
    if (machTemp) StartCoroutine(Repair());
}

void WrenchHandler::stopRepairing() {
    StopAllCoroutines();
    fill_.Kill();
    Hide(RepairFill);
    sound->Stop();
    WrenchAnim->SetBool("repair", false);
    Hide(WrenchAnim);
}

void WrenchHandler::Aim(GameObject* machine) {
    machTemp = machine ? machine->GetComponentInParent<HospitalRoom>() : nullptr;
    OfferRepair();
}

void WrenchHandler::OfferRepair() const {
    Show(UIManager::instance->RepairButton, machTemp && !machTemp->isRepaired);
}

Routine WrenchHandler::Repair() {
    Show(RepairFill);
    // The bar and the wait below share one duration, so it fills up just as the repair is due.
    fill_ = tween::Fill(*RepairFill, 1, kRepairSeconds).From(0.f);
    Play(*sound);
    co_await WaitForSeconds(kRepairSeconds);
    // Comes before the check, so that bar, sound and animation end even if there is nothing left
    // to mend.
    stopRepairing();
    // The mechanic may have mended it meanwhile: only a repair still needed pays.
    if (!machTemp || machTemp->isRepaired) co_return;

    machTemp->SetHealth(HospitalRoom::kFullHealth);
    Count(TaskType::RepairMachine, AchievementType::MachinesRepaired);
    GarbageHandler::RewardChore();
    Instantiate(GarbageHandler::Instance->TaskParticle, ParticlePos->position(), {}, &ParticlePos->gameObject());
    if (TutorialManager::IsAt(kTutorialRepairStep)) TutorialManager::instance->Continue();
    Aim(nullptr);
}

}  // namespace game

#include "game/player/SprayHandler.h"

#include "game/player/GarbageHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr int kSprayTakenStep = 11;
// The first leads straight to the second, so one smell passes both.
constexpr int kTutorialSpraySteps[] = {12, 15};

}  // namespace

void SprayHandler::EquipSpray() {
    Take(kSprayTakenStep);
    Show(UIManager::instance->SprayButton);
}

void SprayHandler::UnEquipSpray() {
    Hide(UIManager::instance->SprayButton);
    PutAway();
    stopSpraying();
}

void SprayHandler::startSpraying() {
    SetSpraying(true);
    Play(*spraySound);
    if (!smellTemp) LookAgain();
}

void SprayHandler::stopSpraying() {
    SetSpraying(false);
    spraySound->Stop();
}

void SprayHandler::SetSpraying(bool on) {
    spraying = on;
    Show(Spray, on);
    Show(Particles, on);
}

void SprayHandler::Aim(GameObject* smell) {
    smellTemp = smell ? smell->GetComponentInChildren<ParticleSystem>() : nullptr;
}

void SprayHandler::Update() {
    if (!spraying || !smellTemp || Time::deltaTime() <= 0) return;
    ParticleSystem::Settings& cloud = smellTemp->settings;
    if (--cloud.maxParticles <= 0) return Dispelled();
    // A cloud is a few large puffs, far below its limit, so it pales in step to be seen thinning.
    const auto left = static_cast<float>(cloud.maxParticles);
    cloud.color.a *= left / (left + 1);
}

void SprayHandler::Dispelled() {
    const ParticleSystem& fumes = *std::exchange(smellTemp, nullptr);
    LookAgain();
    if (!GarbageHandler::Instance->Clear(*fumes.gameObject().parent(), &fumes.transform())) return;
    Count(TaskType::RemoveSmell, AchievementType::SmellRemoved);
    for (const int step : kTutorialSpraySteps)
        if (TutorialManager::IsAt(step)) TutorialManager::instance->Continue();
}

}  // namespace game

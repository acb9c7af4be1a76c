/*
 * Litters the hospital with bags, dirt and smells and keeps the hygiene meter in step, at 0.05 of
 * the meter a piece. Placements end in Place, which lists the piece and raises the meter; Clear
 * undoes both and rewards the player. The level is also kept in the stored garbageValue, from
 * which Start rebuilds a matching number of pieces. The three lists, the meter and the stored
 * value have to change together.
 */
#include "game/player/GarbageHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Services.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/services/BBInitializer.h"
#include "game/store/LicenseManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kOnePiece = 0.05f;

Image& Meter() {
    return *UIManager::instance->GarbageFill;
}

/// Rounded, so that any run of steps ends on exactly empty or full.
void MoveMeter(float change) {
    Meter().SetFillAmount(std::round((Meter().fillAmount() + change) * 1000) / 1000);
}

bool CanSmell(const HospitalRoom* machine) {
    return machine && machine->type != RoomType::SwimingPool;
}

}  // namespace

void GarbageHandler::Start() {
    if (LicenseManager::instance->IsLicensePurchased(LicensesPrefs::ExpansionLicense)) areas.push_back(ExpansionArea);
    if (Prefs::GetInt("MartTutorial") == 1) StartCoroutine(Recreate(garbageValue));
}

Routine GarbageHandler::Recreate(float amount) {
    co_await NextFrame();  // by when every bought machine has reported itself
    // With no floor area and no machine that can smell, nothing could be placed and the loop below
    // would not end.
    if (areas.empty() && std::ranges::none_of(GymManager::instance->PurchasedMachines, CanSmell)) co_return;
    // A stored 0.35 gives round(0.35 / 0.05) = 7 pieces; without the rounding, float error could
    // ask for one more.
    const float wanted = std::round(amount / kOnePiece);
    while (static_cast<float>(Pieces().size()) < wanted && Meter().fillAmount() < 1) PlaceLitter();
}

void GarbageHandler::PlaceLitter() {
    // A draw of 0 places nothing, so a caller that needs a piece has to try again.
    const int draw = Random::Range(0, 10);
    if (draw >= 8)
        PlaceSmell();
    else if (draw >= 4)
        PlaceRandomDirt();
    else if (draw >= 1)
        PlaceRandom();
}

void GarbageHandler::PlaceOnFloor(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list) {
    const GameObject* area = Random::Pick(areas);
    if (!area) return;
    const Bounds floor = area->GetComponent<MeshRenderer>()->bounds();
    Place(prefabs, list,
          {Random::Range(floor.min.x, floor.max.x), floor.min.y, Random::Range(floor.min.z, floor.max.z)});
}

void GarbageHandler::PlaceSmell() {
    const HospitalRoom* machine = Random::Pick(GymManager::instance->PurchasedMachines);
    if (CanSmell(machine)) Place(smellPrefabs, smells, machine->transform().position() + kUp);
}

void GarbageHandler::Place(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list, Vec3 position) {
    // The exact comparison works because MoveMeter rounds to thousandths.
    if (Meter().fillAmount() == 1) return;
    list.emplace_back(&Instantiate(Random::Pick(prefabs), position));
    AddGarbage(kOnePiece);
}

void GarbageHandler::AddGarbage(float value) {
    MoveMeter(value);
    // Keeps the stored amount while Recreate refills the meter: with 0.35 stored and the meter at
    // 0.05, 0.35 stays.
    garbageValue = std::max<float>(garbageValue, Meter().fillAmount());
}

void GarbageHandler::RemoveGarbage(const Transform* position) {
    if (position) Instantiate(TaskParticle, position->position());
    MoveMeter(-kOnePiece);
    garbageValue = Meter().fillAmount();
    RewardChore();
}

bool GarbageHandler::Clear(GameObject& piece, const Transform* position) {
    // A piece already on its way out has been counted; a second pass would lower the meter and pay
    // the reward twice.
    if (piece.isPendingDestroy()) return false;
    for (auto* list : {&garbages, &dirts, &smells}) std::erase(*list, &piece);
    Destroy(&piece);
    RemoveGarbage(position);
    return true;
}

void GarbageHandler::RewardChore() {
    LevelUpManager::instance->AddXp(BBInitializer::TaskReward);
    SfxManager::instance->Play(SfxManager::instance->points);
    Haptics::Get().Pop();
}

std::vector<Ref<GameObject>> GarbageHandler::Pieces() const {
    std::vector<Ref<GameObject>> pieces;
    for (const auto* list : {&garbages, &dirts, &smells})
        std::ranges::copy_if(*list, std::back_inserter(pieces), &Ref<GameObject>::get);
    return pieces;
}

GameObject* GarbageHandler::SmellOn(const GameObject& machine) const {
    // The same raised spot that PlaceSmell uses, matched below to within half a unit.
    const Vec3 spot = machine.transform().position() + kUp;
    return FirstOf(smells, [&](const GameObject* smell) {
        return smell && glm::distance(smell->transform().position(), spot) < 0.5f;
    });
}

}  // namespace game

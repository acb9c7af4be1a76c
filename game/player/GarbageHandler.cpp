#include "game/player/GarbageHandler.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Services.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/services/BBInitializer.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kOnePiece = 0.05f;

Image& Meter() {
    return *UIManager::instance->GarbageFill;
}

}  // namespace

void GarbageHandler::PlaceOnFloor(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list) {
    const GameObject* area = Random::Pick(areas);
    if (!area) return;
    const Bounds floor = area->GetComponent<MeshRenderer>()->bounds();
    Place(prefabs, list,
          {Random::Range(floor.min.x, floor.max.x), floor.min.y, Random::Range(floor.min.z, floor.max.z)});
}

void GarbageHandler::PlaceSmell() {
    const HospitalRoom* machine = Random::Pick(GymManager::instance->PurchasedMachines);
    if (machine && machine->type != RoomType::SwimingPool)
        Place(smellPrefabs, smells, machine->transform().position() + kUp);
}

void GarbageHandler::Place(const std::vector<std::string>& prefabs, std::vector<Ref<GameObject>>& list, Vec3 position) {
    if (Meter().fillAmount() == 1) return;
    list.emplace_back(&Instantiate(Random::Pick(prefabs), position));
    AddGarbage(kOnePiece);
}

void GarbageHandler::AddGarbage(float value) {
    Meter().SetFillAmount(Meter().fillAmount() + value);
    garbageValue = std::max<float>(garbageValue, Meter().fillAmount());
}

void GarbageHandler::RemoveGarbage(const Transform* position) {
    if (position) Instantiate(TaskParticle, position->position());
    Meter().SetFillAmount(Meter().fillAmount() - kOnePiece);
    garbageValue = Meter().fillAmount();
    LevelUpManager::instance->AddXp(BBInitializer::TaskReward);
    SfxManager::instance->Play(SfxManager::instance->points);
    Haptics::Get().Pop();
}

}  // namespace game

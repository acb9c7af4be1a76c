#include "game/player/PlayerManager.h"

#include "engine/physics/Collider.h"
#include "game/core/GymManager.h"
#include "game/player/CameraRaycast.h"
#include "game/player/GarbageHandler.h"
#include "game/store/AchievementManager.h"
#include "game/store/DailyMissionsManager.h"
#include "game/store/Package.h"
#include "game/store/RackItem.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/UIManager.h"

namespace game {

void PlayerManager::Grab(GameObject& thing, Transform& holder) {
    thing.GetComponent<Collider>()->SetEnabled(false);
    pkgRb = thing.GetComponent<Rigidbody>();
    pkgRb->SetKinematic(true);
    thing.transform().SetParent(&holder);
    HoldingSomthing = true;
}

void PlayerManager::PickUpPackage(GameObject& box) {
    Grab(box, *PickupPoint);
    package = box.GetComponent<Package>();
    package->JustDelivered = false;
    tween::LocalMove(box.transform(), {}, 0.5f);
    tween::LocalRotate(box.transform(), {}, 0.5f);
    Show(UIManager::instance->DropButton);
}

void PlayerManager::DropPackage() {
    if (!package) return;
    package->transform().SetParent(nullptr);
    package->gameObject().GetComponent<Collider>()->SetEnabled(true);
    package = nullptr;
    pkgRb->SetKinematic(false);
    Hide(UIManager::instance->DropButton);
    HoldingSomthing = false;
}

void PlayerManager::PlaceItemInRack(RackItem& rack) {
    if (!package || package->quantity <= 0) return;
    if (rack.PlaceItem(package->item)) package->RemoveItem();
    if (package->quantity > 0) return;
    package->gameObject().tag = "GarbageItem";
    DropPackage();
    Hide(UIManager::instance->PlaceButton);
}

void PlayerManager::PickGarbage(GameObject& item) {
    Show(GarbageCan);
    Grab(item, GarbageCan->transform());
    garbage_item = &item;
    tween::LocalJump(item.transform(), {0, -0.8f, 0}, 0.9f, 1, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        DisposeGarbage();
    });
    tween::Scale(item.transform(), Vec3(0.4f), 0.5f).SetEase(Ease::Linear);
}

void PlayerManager::DisposeGarbage() {
    if (!garbage_item) return;
    std::erase(GarbageHandler::Instance->garbages, garbage_item.get());
    Destroy(garbage_item);
    GarbageHandler::Instance->RemoveGarbage(&garbage_item->transform());
    DailyMissionsManager::instance->AddProgress(TaskType::PickGarbage);
    AchievementManager::instance->AddProgress(AchievementType::GarbagePicked, 1);
    garbage_item = nullptr;
    Hide(UIManager::instance->GarbageButton);
    Hide(UIManager::instance->DropButton);
    HoldingSomthing = false;
    if (GymManager::instance->IsTutorial) TutorialManager::instance->ItemTrashed();
    CameraRaycast::instance->lastHighlightedObject = nullptr;
}

}  // namespace game

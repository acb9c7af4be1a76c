/*
 * Runs what the player carries, a box or a garbage item, from pick-up to drop, rack or bin. Both
 * pick-ups go through Grab, which puts tools away and switches the thing's physics off; the
 * endings go through LetGo, which empties the references and recomputes HoldingSomthing. Meanwhile
 * lift_ is the box's tween into the hand, and flight_ is the timer of a throw or of garbage on its
 * way into the can; no new pick-up is accepted while flight_ runs.
 */
#include "game/player/PlayerManager.h"

#include "engine/physics/CharacterController.h"
#include "game/core/GymManager.h"
#include "game/player/CameraRaycast.h"
#include "game/player/GarbageHandler.h"
#include "game/player/Overlay.h"
#include "game/player/ToolHandler.h"
#include "game/store/AchievementManager.h"
#include "game/store/DailyMissionsManager.h"
#include "game/store/Package.h"
#include "game/store/RackItem.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kPickUpSeconds = 0.5f;
constexpr float kThrowSeconds = 0.7f;
// The room that a box needs between its origin and a wall or the floor.
constexpr float kBoxClearance = 0.45f;

/// Stands a box upright and draws it back out of whatever it was held into, so it cannot fall on the far side.
void BringIntoTheOpen(Transform& box) {
    const Transform& eyes = UIManager::instance->FpsCam->transform();
    box.SetRotation(Euler(0, eyes.eulerAngles().y, 0));
    box.SetLocalScale(Vec3(1));  // crouching squashes it
    const Vec3 arm = box.position() - eyes.position();
    const Ray reach{eyes.position(), Normalized(arm)};
    const LayerMask solids = eyes.gameObject().GetComponentInParent<CharacterController>()->blockedBy;
    // With the box 0.8 from the eyes and a wall at 1.0, the ray of 1.25 hits and the box is set at
    // 0.55. Its own collider is still off here, so the ray cannot stop on it.
    if (const auto wall = Physics::Raycast(reach, glm::length(arm) + kBoxClearance, solids))
        box.SetPosition(wall->point - reach.direction * kBoxClearance);
}

}  // namespace

void PlayerManager::RefreshHands() {
    HoldingSomthing = package || garbage_item || EquipedTool != ToolsType::Hands;
}

void PlayerManager::Grab(GameObject& thing, Transform& holder) {
    if (EquipedTool != ToolsType::Hands) ToolHandler::Instance->SelectTool(ToolsType::Hands);
    // With no collider and a kinematic body, the thing follows its holder instead of falling or
    // pushing the player.
    thing.GetComponent<Collider>()->SetEnabled(false);
    pkgRb = thing.GetComponent<Rigidbody>();
    pkgRb->SetKinematic(true);
    thing.transform().SetParent(&holder);
    // Set directly, as the callers have not stored the thing yet and RefreshHands would miss it.
    HoldingSomthing = true;
}

void PlayerManager::LetGo() {
    flight_.Kill();
    package = nullptr;
    garbage_item = nullptr;
    // Has to follow the two resets, since it reads both references.
    RefreshHands();
    CameraRaycast::instance->lastHighlightedObject = nullptr;
}

void PlayerManager::ShowBoxButtons(bool shown) const {
    Show(UIManager::instance->DropButton, shown);
    Show(ThrowButton, shown);
}

void PlayerManager::PickUpPackage(GameObject& box) {
    // A button stays up when the ray goes straight on to another object, so full hands can be offered more.
    if (package || flight_.IsActive()) return;
    Grab(box, *PickupPoint);
    package = box.GetComponent<Package>();
    package->JustDelivered = false;
    box.transform().SetLocalScale(Vec3(1));
    lift_ = Sequence(&box)
                .Append(tween::LocalMove(box.transform(), {}, kPickUpSeconds))
                .Join(tween::LocalRotate(box.transform(), {}, kPickUpSeconds));
    DrawOverTheWorld(box);
    Hide(UIManager::instance->PickupButton);
    ShowBoxButtons(true);
}

GameObject& PlayerManager::ReleaseBox() {
    // A lift still running aims at local zero, which without a parent is the world's origin, so it
    // has to stop before the box is unparented.
    lift_.Kill();
    package->transform().SetParent(nullptr);
    BringIntoTheOpen(package->transform());
    DrawOverTheWorld(package->gameObject(), false);
    ShowBoxButtons(false);
    Hide(UIManager::instance->PlaceButton);
    return package->gameObject();
}

void PlayerManager::DropPackage() {
    if (!HasBoxInHand()) return;
    ReleaseBox().GetComponent<Collider>()->SetEnabled(true);
    pkgRb->SetKinematic(false);
    LetGo();
}

void PlayerManager::PlaceItemInRack(RackItem& rack) {
    if (!HasBoxInHand() || package->quantity <= 0) return;
    // A rack that refuses leaves the quantity as it was, and the box stays in hand.
    if (rack.PlaceItem(package->item)) package->RemoveItem();
    if (package->quantity > 0) return;
    package->gameObject().tag = "GarbageItem";
    // The tag has to change before this, because LetGo clears package.
    DropPackage();
}

void PlayerManager::DisposePackage() {
    if (!HasBoxInHand()) return;
    GameObject& box = ReleaseBox();
    AnimateProjectile(box.transform(), GymManager::instance->TrashPos->position(), kThrowSeconds);
    SfxManager::instance->Play(SfxManager::instance->BoxThrow);
    Hide(UIManager::instance->interactButton);
    Destroy(&box, kThrowSeconds);
    // Until this fires, package stays set and flight_ active, so the box in the air blocks another
    // pick-up.
    flight_ = tween::DelayedCall(*this, kThrowSeconds, [this] { LetGo(); });
}

void PlayerManager::AnimateProjectile(Transform& item, Vec3 target, float duration) {
    // The peak is one kUp above the midpoint; a 0.7-second throw slows into it for 0.35 seconds
    // and speeds away for 0.35.
    const Vec3 peak = (item.position() + target) / 2.f + kUp;
    Sequence(&item)
        .Append(tween::Move(item, peak, duration / 2).SetEase(Ease::OutQuad))
        .Append(tween::Move(item, target, duration / 2).SetEase(Ease::InQuad));
}

void PlayerManager::PickGarbage(GameObject& item) {
    if (package || flight_.IsActive()) return;
    ShowAfresh(*GarbageCan);
    Grab(item, GarbageCan->transform());
    garbage_item = &item;
    tween::LocalJump(item.transform(), {0, -0.8f, 0}, 0.9f, 1, kPickUpSeconds).SetEase(Ease::Linear);
    tween::Scale(item.transform(), Vec3(0.4f), kPickUpSeconds).SetEase(Ease::Linear);
    // Not the jump's own completion: that dies with the item, which the cleaner may take on the way.
    flight_ = tween::DelayedCall(*this, kPickUpSeconds, [this] { garbage_item ? DisposeGarbage() : LetGo(); });
}

void PlayerManager::DisposeGarbage() {
    if (!garbage_item) return;
    // Clear fails when the item is already being destroyed; the hands are freed all the same, but
    // the mission and the achievement get no credit.
    const bool binned = GarbageHandler::Instance->Clear(*garbage_item, &garbage_item->transform());
    Hide(UIManager::instance->GarbageButton);
    LetGo();
    if (!binned) return;
    DailyMissionsManager::instance->AddProgress(TaskType::PickGarbage);
    AchievementManager::instance->AddProgress(AchievementType::GarbagePicked, 1);
    if (GymManager::instance->IsTutorial) TutorialManager::instance->ItemTrashed();
}

}  // namespace game

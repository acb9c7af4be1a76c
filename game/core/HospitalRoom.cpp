/*
 * Keeps a room's ownership, wear and seats in step with the saved values and the scene. SetUp
 * works out whether the room is owned and, if so, enters it in GymManager's list; both Purchase
 * and OnPurchased, which also runs at start, go through it. Seats are handed out by SpotInRoom and
 * returned through LeaveRoom, with waitingPosCount tracking how many are taken.
 */
#include "game/core/HospitalRoom.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "game/core/GymManager.h"
#include "game/core/RoomDoor.h"
#include "game/core/SignBoard.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"

namespace game {
namespace {

// Limits an area to three patients even if its list holds more seats.
constexpr int kMaxWaiting = 3;

}  // namespace

// The pool doesn't wear: whatever value comes in, full health is stored.
void HospitalRoom::SetHealth(int value) {
    Prefs::SetInt(HealthKey(), type == RoomType::SwimingPool ? kFullHealth : value);
    UpdateRepairNeed();
}

void HospitalRoom::UpdateRepairNeed() {
    isRepaired = type == RoomType::SwimingPool || health() > 0;
    Show(RepairError, isPurchased && !isRepaired);
    Show(repairParticle, isPurchased && !isRepaired);
}

void HospitalRoom::RoomStatus(bool status) {
    isOccupied = status;
    if (signBoard) signBoard->ChangeRoomStatus(status);
}

void HospitalRoom::SetUp() {
    // The store does not sell the pool: it comes with its licence.
    const bool granted = type == RoomType::SwimingPool && LicenseManager::IsLicensePurchased(License);
    // Ownership, once true, is never withdrawn here. A pool granted by its licence isn't written
    // to purchasedPref but worked out again at each start.
    isPurchased = isPurchased || granted || Prefs::GetInt(purchasedPref) == 1;
    gameObject().GetComponent<Collider>()->SetEnabled(isPurchased);
    Show(Model, isPurchased);
    Show(Locked, !isPurchased);
    UpdateRepairNeed();
    if (!isPurchased) return;
    if (auto* clips = Model->GetComponent<Animation>(); clips && type == RoomType::SittingArea) clips->Play("open");
    GymManager::instance->AddToPurchasedMachine(*this);
}

void HospitalRoom::Purchase() {
    SfxManager::instance->Play(SfxManager::instance->checkout);
    // Must be stored before SetUp, which reads it to decide whether the room is owned.
    Prefs::SetInt(purchasedPref, 1);
    SetUp();
    // Only the purchase that the tutorial's store lesson waits for moves it on, not a card that sets itself up.
    TutorialManager::ContinueAt(22);
    if (isRoom) return;

    Show(objectToUnlock);
    for (const GameObject* row : ShopManager::instance->shopItems) {
        auto* item = row->GetComponent<ShopItem>();
        if (item->machine != this) continue;
        item->Purchased();
        item->SetPurchased();
        break;
    }
}

void HospitalRoom::OnPurchased() {
    SetUp();
    RoomStatus(false);
    if (!isRoom) {
        Show(objectToUnlock, isPurchased);
    } else if (isPurchased) {
        door->OpenDoor();
        Hide(lockObj);
    }
}

// The pointer leads into waitingSpotsList, so the list must not be resized while a patient holds a
// seat. Taking the third seat marks the area occupied.
WaitingSpots* HospitalRoom::SpotInRoom() {
    if (!HasFreeSpot()) return nullptr;
    WaitingSpots& seat = *std::ranges::find_if(waitingSpotsList, &WaitingSpots::available);
    seat.available = false;
    if (++waitingPosCount == kMaxWaiting) RoomStatus(true);
    return &seat;
}

void HospitalRoom::LeaveRoom(WaitingSpots& waitingSpot) {
    // A seat that is already free returns early, so leaving twice doesn't lower the count twice.
    if (std::exchange(waitingSpot.available, true)) return;
    --waitingPosCount;
    RoomStatus(false);
}

bool HospitalRoom::HasFreeSpot() const {
    return waitingPosCount < kMaxWaiting && std::ranges::any_of(waitingSpotsList, &WaitingSpots::available);
}

}  // namespace game

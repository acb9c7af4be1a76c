#include "game/core/RoomPurchase.h"

#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/services/SessionTime.h"
#include "game/ui/UIManager.h"

namespace game {

bool RoomPurchase::LevelReached() const {
    return LevelUpManager::Level >= reqXpLevel;
}

void RoomPurchase::CheckRoomAvailability() {
    Show(lockedObj, !LevelReached());
    Hide(purchasedObj);
    Hide(unlockedObj);
    if (LevelReached() && (Bought() || free))
        OnPurchaseComplete();
    else
        IfLevelUp();
}

void RoomPurchase::IfLevelUp() {
    if (!LevelReached()) return;
    Hide(lockedObj);
    if (Bought()) return;
    Show(purchasedObj);
    Hide(unlockedObj);
}

void RoomPurchase::OnPurchaseComplete() {
    Prefs::SetInt("Room" + id, 1);
    Hide(purchasedObj);
    Show(unlockedObj);
    if (Prefs::GetInt("RoomPur" + id) == 0) {
        Prefs::SetInt("RoomPur" + id, 1);
        SessionTime::RoomProgressionEvent(UIManager::Day(), ToString(room->type));
    }
    room->Purchase();
    room->OnPurchased();
}

}  // namespace game

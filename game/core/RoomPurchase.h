#pragma once

#include "game/Common.h"

namespace game {

class HospitalRoom;

/// A room card at reception: it holds the room's price and the fee its patients pay.
class RoomPurchase final : public Component {
public:
    /// Completes the purchase of a bought or free card whose level has been reached.
    void CheckRoomAvailability();
    /// Puts an unbought card on sale once its level has been reached.
    void IfLevelUp();
    void OnPurchaseComplete();

    Ref<HospitalRoom> room;
    std::string id;
    int reqXpLevel = 0;
    int price = 0;
    int fee = 0;
    /// The card's faces: for sale, owned and locked.
    Ref<GameObject> purchasedObj, unlockedObj, lockedObj;
    bool free = false;

private:
    bool LevelReached() const;
    bool Bought() const { return Prefs::GetInt("Room" + id) == 1; }
};

}  // namespace game

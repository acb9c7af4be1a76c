#pragma once

#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

class HospitalRoom;

/// A room card at reception: it sells the room and holds the fee its patients pay.
class RoomPurchase final : public Component {
public:
    /// 1 once any card's buy button has been pressed, which ends the pointing hints.
    static inline Stored<int> Tut{"surgery"};

    /// Redraws the card, and completes the purchase of a bought or free one whose level has been reached.
    void CheckRoomAvailability();
    /// Puts an unbought card on sale once its level has been reached.
    void IfLevelUp();
    void OnPurchaseComplete();

    int Room() const { return Prefs::GetInt("Room" + id); }
    /// 1 once the purchase has been reported.
    int RoomPurchased() const { return Prefs::GetInt("RoomPur" + id); }

    /// The counter's start draws the card for the first time.
    void Start() override;

    Ref<HospitalRoom> room;
    std::string id;
    int reqXpLevel = 0;
    int price = 0;
    int fee = 0;
    std::string name;
    /// The card's faces: for sale, owned and locked.
    Ref<GameObject> purchasedObj, unlockedObj, lockedObj;
    Sprite gameIcon;
    Ref<Image> icon1, icon2;
    Ref<Text> xpLevelText, roomLevelText, roomPrice, roomNameLockedText, roomNameUnlockText, roomFeeText;
    bool free = false;
    Ref<Button> roomPurchaseBtn;
    Event<> callBack;
    Ref<GameObject> finger;

private:
    bool LevelReached() const;
    bool Affordable() const;
    void Buy();
};

}  // namespace game

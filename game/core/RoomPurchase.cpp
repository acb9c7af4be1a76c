/*
 * Draws a room's card and carries its sale through. CheckRoomAvailability redraws everything, then
 * either completes an owned or free card or lets IfLevelUp offer it; Buy hands OnPurchaseComplete
 * to the UI manager as the callback for the sale.
 */
#include "game/core/RoomPurchase.h"

#include "engine/ui/LocalizedText.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/LevelUpManager.h"
#include "game/services/SessionTime.h"
#include "game/ui/UIManager.h"

namespace game {

void RoomPurchase::Start() {
    roomPurchaseBtn->onClick.Add([this] { Buy(); });
}

bool RoomPurchase::LevelReached() const {
    // Levels count from 0, so a reqXpLevel of 2 is shown as "Level 3".
    return LevelUpManager::Level >= reqXpLevel;
}

bool RoomPurchase::Affordable() const {
    return GymManager::Cash() >= static_cast<float>(price);
}

void RoomPurchase::CheckRoomAvailability() {
    ShowTerm(*xpLevelText, "Level {}", {std::to_string(reqXpLevel + 1)});
    ShowTerm(*roomLevelText, "Level {}", {std::to_string(reqXpLevel + 1)});
    ShowTerm(*roomNameUnlockText, name);
    ShowTerm(*roomNameLockedText, name + " License");
    roomFeeText->text = fmt::format("${}", fee);
    icon1->sprite = icon2->sprite = gameIcon;
    roomPurchaseBtn->interactable = Affordable();
    Show(lockedObj, !LevelReached());
    Hide(purchasedObj);
    Hide(unlockedObj);
    // Bought cards complete again at each redraw, so OnPurchaseComplete must bear being repeated.
    if (LevelReached() && (Room() == 1 || free))
        OnPurchaseComplete();
    else
        IfLevelUp();
}

void RoomPurchase::IfLevelUp() {
    if (!LevelReached()) return;
    Hide(lockedObj);
    if (Room() == 1) return;
    ShowTerm(*roomPrice, "Buy ${}", {std::to_string(price)});
    Show(purchasedObj);
    Hide(unlockedObj);
    Show(finger, Tut == 0);
    if (Affordable()) roomPurchaseBtn->interactable = true;
}

void RoomPurchase::Buy() {
    if (Room() == 1) return;
    UIManager::instance->BuyRoom(price, *room, [this] { OnPurchaseComplete(); });
    Tut = 1;
    Hide(finger);
}

void RoomPurchase::OnPurchaseComplete() {
    Prefs::SetInt("Room" + id, 1);
    Hide(purchasedObj);
    Show(unlockedObj);
    callBack.Invoke();
    // A flag separate from "Room" keeps repeated completions from reporting the purchase more than
    // once.
    if (RoomPurchased() == 0) {
        Prefs::SetInt("RoomPur" + id, 1);
        SessionTime::RoomProgressionEvent(UIManager::Day(), ToString(room->type));
    }
    room->Purchase();
    room->OnPurchased();
}

}  // namespace game

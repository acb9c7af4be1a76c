/*
 * Marks store rows as bought and matches the purchase panel's button to the cash at hand.
 */
#include "game/store/ShopItem.h"

#include "game/core/GymManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ShopItem::Purchased() {
    button->interactable = false;
    itemBg->sprite = purchasedSprite;
}

// Leaves the button alone, since ShopManager::checkLicense switches it off for a purchased
// machine.
void ShopItem::SetPurchased() {
    itemBg->sprite = purchasedSprite;
    Show(purchased);
}

void ShopItem::CheckButton() const {
    UIManager::instance->PurchaseBtn->interactable = GymManager::Cash() >= price;
}

}  // namespace game

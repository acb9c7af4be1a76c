/*
 * Sets one licence row's lock, button and marks from the player's level and the stored purchase.
 */
#include "game/store/LicenseItem.h"

#include "game/core/LevelUpManager.h"
#include "game/store/LicenseManager.h"

namespace game {

void LicenseItem::Setup() const {
    // A row with levelToUnlock 5 is locked at Level 3 and open at Level 4.
    const bool locked = LevelUpManager::Level < levelToUnlock - 1;
    const bool owned = LicenseManager::instance->IsLicensePurchased(PurchasePref);
    Show(Lock, locked);
    Button->interactable = !locked && !owned;
    if (locked) return;
    Show(PurchasedButton, owned);
    Show(BuyButton, !owned);
}

}  // namespace game

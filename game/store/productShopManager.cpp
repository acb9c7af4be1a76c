/*
 * Sells packs from the tablet: a row's button opens the purchase panel, and its confirmation takes
 * the money, creates a filled box and hands it to the truck.
 */
#include "game/store/productShopManager.h"

#include "engine/core/SceneManager.h"
#include "game/ui/UIManager.h"

namespace game {

void productShopManager::SetupItems() {
    for (ShopProductItem* row : items) {
        row->Setup();
        Rebind(*row->Button, [this, row] { Purchase(*row); });
    }
}

void productShopManager::Purchase(const ShopProductItem& row) {
    // Only a reference to the row is held until the player confirms, so the row must outlive the
    // panel.
    const auto pay = [this, &row] { PayWithCash(row); };
    UIManager::instance->OpenPurchasePanel(row.gameObject().name, row.Price, pay, nullptr);
}

void productShopManager::PayWithCash(const ShopProductItem& row) {
    // When the payment is refused, no box is made and the panel stays open.
    if (!UIManager::instance->Pay(row.Price)) return;
    Package& box = *Instantiate(package, PackageSpawn->position(), PackageSpawn->rotation()).GetComponent<Package>();
    box.MakePackage(row.ItemType, row.Quantity);
    spawnedPacks.emplace_back(&box);
    truck->Deliver(box);
    UIManager::instance->ClosePurchasePanel();
}

}  // namespace game

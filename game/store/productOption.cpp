/*
 * Refreshes a product's button on the counter from its licence and the stock on the racks. With
 * stock, a tap selects the product for sale; without any, it opens the products store instead.
 */
#include "game/store/productOption.h"

#include "game/store/GymShopManager.h"
#include "game/store/ItemsManager.h"
#include "game/store/LicenseManager.h"

namespace game {
namespace {

// Water and PreWorkout need no licence, ProteinBar and PowderGreen need level 2, and any other
// value falls through to level 3.
bool IsLicensed(StoreItem item) {
    using enum StoreItem;
    if (item == Water || item == PreWorkout) return true;
    const bool second = item == ProteinBar || item == PowderGreen;
    return LicenseManager::instance->IsLicensePurchased(second ? LicensesPrefs::ProductsLvl2License
                                                               : LicensesPrefs::ProductsLvl3License);
}

}  // namespace

void productOption::Setup() {
    Quantity = 0;
    Show(this, IsLicensed(ItemType));
    if (!gameObject().activeSelf()) return;

    GymShopManager& shop = *GymShopManager::Instance;
    // Several racks may hold the same product, so their counts add up: 4 on one and 3 on another
    // give 7.
    for (const RackItem* rack : shop.Racks)
        if (rack->item == ItemType) Quantity += rack->itemCount;
    QuantityText->text = std::to_string(Quantity);
    SellingPriceText->text = Format::Money(ItemsManager::instance->GetItemData(ItemType)->MarketPrice) + "$";
    if (Quantity > 0)
        Rebind(*button, [this, &shop] { shop.SelectProduct(static_cast<int>(ItemType)); });
    else
        Rebind(*button, [&shop] { shop.OpenProductsStore(); });
}

}  // namespace game

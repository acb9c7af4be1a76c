#include "game/store/ShopProductItem.h"

#include "engine/ui/LocalizedText.h"
#include "game/store/ItemsManager.h"
#include "game/store/LicenseManager.h"

namespace game {
namespace {

// A pack costs half of what a dozen units sell for.
constexpr float kUnitsPaidFor = 12 * 0.5f;

}  // namespace

void ShopProductItem::Setup() {
    const ItemsData& product = *ItemsManager::instance->GetItemData(ItemType);
    Name = product.Name;
    Price = product.MarketPrice * kUnitsPaidFor;
    sellingPrice->text = Format::Money(product.MarketPrice);
    packprice->text = Format::Money(Price);

    // Its units go only onto the shop corner's racks, which come with the shop licence.
    const bool shopOpen = LicenseManager::IsLicensePurchased(LicensesPrefs::ShopLicense);
    const bool licensed = shopOpen && LicenseManager::IsLicensePurchased(licenceReq);
    Show(Lock, !licensed);
    Show(BuyButton, licensed);
    Button->interactable = licensed;
    if (lockText) ShowTerm(*lockText, shopOpen ? "Licence needed" : "Shop licence needed");
}

}  // namespace game

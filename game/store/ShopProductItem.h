#pragma once

#include "game/Common.h"

namespace game {

/// A pack's row in the products store.
class ShopProductItem final : public Component {
public:
    /// Writes the prices and applies the licence lock: the pack's own licence, and the shop's.
    void Setup();

    std::string Name;
    /// Of the pack.
    float Price = 0;
    int Quantity = 12;
    Ref<eng::Button> Button;
    Ref<GameObject> BuyButton, Lock;
    Ref<Text> sellingPrice, packprice;
    /// Says what the locked pack waits for.
    Ref<Text> lockText;
    LicensesPrefs licenceReq = LicensesPrefs::none;
    StoreItem ItemType = StoreItem::none;
};

}  // namespace game

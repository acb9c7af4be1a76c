#pragma once

#include "game/Common.h"

namespace game {

/// A product's button on the shop counter.
class productOption final : public Component {
public:
    /// Counts the stock, or hides the button while its licence is missing.
    void Setup();

    StoreItem ItemType = StoreItem::none;
    /// The units on the racks.
    int Quantity = 0;
    Ref<Text> QuantityText, SellingPriceText;
    Ref<Button> button;
};

}  // namespace game

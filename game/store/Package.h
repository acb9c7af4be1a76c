#pragma once

#include "game/Common.h"

namespace game {

/// A box of one product.
class Package final : public Component {
public:
    void RemoveItem() { --quantity; }

    StoreItem item = StoreItem::none;
    int quantity = 0;
    bool JustDelivered = false;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// A rack that holds units of one product.
class RackItem final : public Component {
public:
    /// False when the rack is not bought, is full or holds something else.
    bool PlaceItem(StoreItem product) {
        if (!Purchased || itemCount >= std::ssize(slots) || (item != StoreItem::none && item != product)) return false;
        item = product;
        ++itemCount;
        return true;
    }

    bool Purchased = false;
    StoreItem item = StoreItem::none;
    int itemCount = 0;
    std::vector<Ref<Transform>> slots;
};

}  // namespace game

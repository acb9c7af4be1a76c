#pragma once

#include "game/Common.h"

namespace game {

/// A rack that holds units of one product and remembers them.
class RackItem final : public Component {
public:
    static constexpr int kCapacity = 12;

    /// Sends a unit flying from the player's hands. False when the rack is not bought, is full or holds something else.
    bool PlaceItem(StoreItem product);
    /// Takes the last unit off.
    void RemoveItem();
    void RackPurchased();

    void Start() override;

    int rackId = 0;
    /// `none` while the rack is empty.
    StoreItem item = StoreItem::none;
    /// One for each unit, in the order they fill.
    std::vector<Ref<Transform>> slots;
    bool Purchased = false;
    int itemCount = 0;

private:
    std::string ItemKey() const { return fmt::format("rack_{}_Item", rackId); }
    std::string CountKey() const { return fmt::format("rack_{}_ItemQuantity", rackId); }
    std::string PurchaseKey() const { return fmt::format("rack_purchased_{}", rackId); }
};

}  // namespace game

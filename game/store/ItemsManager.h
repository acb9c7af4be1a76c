#pragma once

#include "game/Common.h"

namespace game {

/// A product of the shop.
struct ItemsData {
    StoreItem item = StoreItem::none;
    std::string Name;
    /// Of one unit.
    float MarketPrice = 0;
    Sprite icon;
    /// The template of one unit.
    std::string Prefab;
};

/// The product catalogue.
class ItemsManager final : public Component {
public:
    static inline Ref<ItemsManager> instance;

    /// Null for a product that the catalogue does not list.
    const ItemsData* GetItemData(StoreItem item) const {
        const auto found = std::ranges::find(Items, item, &ItemsData::item);
        return found == Items.end() ? nullptr : &*found;
    }

    void Awake() override { instance = this; }

    std::vector<ItemsData> Items;
};

}  // namespace game

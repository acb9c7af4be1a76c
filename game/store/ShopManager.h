#pragma once

#include "game/store/ShopItem.h"

namespace game {

/// The tablet's machine store.
class ShopManager final : public Component {
public:
    static inline Ref<ShopManager> instance;

    void Awake() override { instance = this; }

    /// The rows, each with a ShopItem.
    std::vector<Ref<GameObject>> shopItems;
};

}  // namespace game

#pragma once

#include "game/store/DeliveryTruck.h"
#include "game/store/ShopProductItem.h"

namespace game {

/// The tablet's products store, which sells packs and has them delivered.
class productShopManager final : public Component {
public:
    static inline Ref<productShopManager> instance;

    /// Refreshes every row and binds its button.
    void SetupItems();

    void Awake() override { instance = this; }
    void Start() override { SetupItems(); }

    std::vector<Ref<ShopProductItem>> items;
    /// The template of a box.
    std::string package;
    Ref<Transform> PackageSpawn;
    Ref<DeliveryTruck> truck;
    std::vector<Ref<Package>> spawnedPacks;

private:
    void Purchase(const ShopProductItem& row);
    void PayWithCash(const ShopProductItem& row);
};

}  // namespace game

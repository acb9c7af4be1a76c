#pragma once

#include "game/store/ShopItem.h"

namespace game {

/// The tablet's machine store.
class ShopManager final : public Component {
public:
    static inline Ref<ShopManager> instance;

    /// Locks the rows whose licence is missing, and opens the others unless they are bought.
    void checkLicense();
    /// Shows what is bought and hands the other rows back to the player, as far as their licences allow.
    void checkPurchaseStatus();
    void CheckButtonsStatus() const;

    void Awake() override { instance = this; }
    void Start() override;

    /// The template of a row.
    std::string ItemPrefab;
    Ref<Transform> Grid;
    std::vector<Ref<HospitalRoom>> machines;
    /// The rows, each with a ShopItem. They are made two seconds into the scene.
    std::vector<Ref<GameObject>> shopItems;

private:
    Routine SetUpStore();
    void AddRow(HospitalRoom& machine);
};

}  // namespace game

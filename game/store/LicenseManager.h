#pragma once

#include "game/store/LicenseItem.h"

namespace game {

/// The in-game licences: their rows, their purchase and what it changes in the world.
class LicenseManager final : public Component {
public:
    static inline Ref<LicenseManager> instance;

    static bool IsLicensePurchased(LicensesPrefs pref) { return Prefs::GetInt(ToString(pref)) == 1; }
    /// The row that sells a licence, if one does.
    LicenseItem* GetLicenseItemData(LicensesPrefs pref) const;
    /// Redraws every row and binds its button anew.
    void SetupItems();

    void Awake() override { instance = this; }
    void Start() override { SetupItems(); }

    std::vector<Ref<LicenseItem>> items;

private:
    void Purchase(const LicenseItem& item);
    void PayWithCash(const LicenseItem& item);
    void Purchased(const LicenseItem& item);
    void OpenWing(GameObject& wall, GameObject& timeline);
};

}  // namespace game

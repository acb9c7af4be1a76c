#pragma once

#include "game/Common.h"

namespace game {

/// The in-game licences.
class LicenseManager final : public Component {
public:
    static inline Ref<LicenseManager> instance;

    bool IsLicensePurchased(LicensesPrefs pref) const { return Prefs::GetInt(ToString(pref)) == 1; }

    void Awake() override { instance = this; }
};

}  // namespace game

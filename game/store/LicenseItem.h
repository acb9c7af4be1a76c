#pragma once

#include "game/Common.h"

namespace game {

/// A row of the licence screen. Its object's name is the licence's title.
class LicenseItem final : public Component {
public:
    /// Shows it locked by level, for sale or owned.
    void Setup() const;

    float Price = 0;
    Ref<eng::Button> Button;
    Ref<GameObject> BuyButton, PurchasedButton, Lock;
    /// Counted from 1, as the display shows levels.
    int levelToUnlock = 1;
    LicensesPrefs PurchasePref = LicensesPrefs::none;
};

}  // namespace game

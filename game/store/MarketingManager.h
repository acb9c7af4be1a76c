#pragma once

#include "game/Common.h"

namespace game {

/// Billboard advertising.
class MarketingManager final : public Component {
public:
    static inline Ref<MarketingManager> instance;

    /// Redraws the billboards with the hospital's logo; there are none yet.
    void updateBillBoards() {}

    void Awake() override { instance = this; }
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// The bone saw in the doctor's hand.
class BoneSaw final : public Component {
public:
    void StartSaw() { spinning = true; }
    void EndSaw() { spinning = false; }

    bool spinning = false;
};

}  // namespace game

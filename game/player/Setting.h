#pragma once

#include "game/Common.h"

namespace game {

/// Puts a group of settings controls back to their defaults.
class Setting final : public Component {
public:
    void Default() const {
        for (const Event<>& reset : Default_Values) reset.Invoke();
    }

    std::vector<Event<>> Default_Values;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// Raises the event of the option that was chosen from a list.
class DropDownManager final : public Component {
public:
    void HandleInput(int index) const {
        if (index >= 0 && index < std::ssize(OnChangedValue)) OnChangedValue[index].Invoke();
    }

    std::vector<Event<>> OnChangedValue;
};

}  // namespace game

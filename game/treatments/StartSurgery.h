#pragma once

#include "game/Common.h"

namespace game {

/// The operating table's way into surgery mode.
class StartSurgery final : public Component {
public:
    bool inSurgery = false;
};

}  // namespace game

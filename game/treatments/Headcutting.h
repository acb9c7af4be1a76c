#pragma once

#include "game/Common.h"

namespace game {

/// The path that the saw cuts around the skull.
class Headcutting final : public Component {
public:
    void StartMovement() { isMoving = true; }
    void StopMovement() { isMoving = false; }

    bool isMoving = false;
};

}  // namespace game

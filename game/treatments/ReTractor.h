#pragma once

#include "game/Common.h"

namespace game {

/// Two jaws on a rail that hold one layer of the chest open.
class ReTractor final : public Component {
public:
    /// Appears and spreads its jaws.
    void LoadReTractor();
    /// Closes its jaws, then disappears.
    void ResetTractor();
    /// Is shut and gone at once.
    void PutAway();

    Ref<Transform> childLeft, childRight;
    /// The jaws' local x, open and closed.
    float leftChildTarget = 0, rightChildTarget = 0;
    float leftStart = 0, rightStart = 0;

private:
    void MoveJaws(float left, float right);

    Tween left_, right_;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// A zone that moves the tutorial on when the player walks into it at the step it stands for.
class TutorialTrigger final : public Component {
public:
    explicit TutorialTrigger(int awaitedStep) : step(awaitedStep) {}

    void OnTriggerEnter(Collider& other) override;

    /// Entered at any other step, or after the tutorial, the zone does nothing.
    int step;
};

}  // namespace game

/*
 * Advances game time by the capped and scaled frame time, and lets fixed time catch up with it in
 * equal steps.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void Time::BeginFrame(Clock::Elapsed elapsed) {
    ++frameCount_;
    unscaledDeltaTime_ = static_cast<float>(elapsed.frame);
    deltaTime_ = std::min(unscaledDeltaTime_, maximumDeltaTime) * timeScale_;
    time_ += deltaTime_;
    realtime_ += elapsed.real;
}

bool Time::TakeFixedStep() {
    // With 0.05 s of game time owed, two steps of 0.02 run and 0.01 is left for later frames.
    if (timeScale_ == 0 || fixedTime_ + fixedDeltaTime > time_ + epsilon) return false;
    fixedTime_ += fixedDeltaTime;
    return true;
}

}  // namespace eng

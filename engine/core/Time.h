#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/core/Service.h"

namespace eng {

/// The times of the current frame.
class Time : public Service<Time> {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.f / 3;
    /// Slack for comparing sums of frame times, so sixty frames of 1/60 s count as a second.
    static constexpr double epsilon = 1e-5;

    static float timeScale() { return Get().timeScale_; }
    static void SetTimeScale(float scale) { Get().timeScale_ = scale; }
    /// Game seconds since the last frame.
    static float deltaTime() { return Get().deltaTime_; }
    static float unscaledDeltaTime() { return Get().unscaledDeltaTime_; }
    /// Game seconds since start-up.
    static double time() { return Get().time_; }
    static double realtimeSinceStartup() { return Get().realtime_; }
    static uint64_t frameCount() { return Get().frameCount_; }

    void BeginFrame(Clock::Elapsed elapsed);
    /// True once for every fixed step that this frame owes.
    bool TakeFixedStep();

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double fixedTime_ = 0;
    double realtime_ = 0;
    uint64_t frameCount_ = 0;
};

}  // namespace eng

#pragma once

#include <chrono>
#include <utility>

namespace eng {

/// Tells the frame loop how much time has passed.
class Clock {
public:
    struct Elapsed {
        double frame;  ///< seconds the game is stepped by
        double real;   ///< seconds of real time
    };

    virtual ~Clock() = default;
    /// The time since the previous call.
    virtual Elapsed Tick() = 0;
};

/// The machine's clock.
class SystemClock final : public Clock {
public:
    Elapsed Tick() override {
        const auto now = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(now - std::exchange(last_, now)).count();
        return {seconds, seconds};
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The same step every frame, for repeatable runs.
class FixedClock final : public Clock {
public:
    explicit FixedClock(double seconds) : step(seconds) {}

    /// Lets real time jump ahead of game time at the next frame.
    void AdvanceRealTime(double seconds) { extraReal_ += seconds; }
    Elapsed Tick() override { return {step, step + std::exchange(extraReal_, 0)}; }

    double step;

private:
    double extraReal_ = 0;
};

}  // namespace eng

#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"

namespace eng {

/// Sequences that belong to no component. Nothing cancels them, so they hold Refs and check them after each wait.
struct Tasks {
    /// Waits whole milliseconds of real time and yields whether the application is still running.
    class Delay : public WaitForSecondsRealtime {
    public:
        explicit Delay(float seconds)
            : WaitForSecondsRealtime(Milliseconds(seconds) / 1000.0), over_(Milliseconds(seconds) <= 0) {}

        bool await_ready() const { return over_; }
        bool await_resume() const { return !Scheduler::Get().shuttingDown(); }

    private:
        static int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000.f); }
        bool over_;
    };

    /// Runs a routine up to its first wait, without an owner.
    static void Run(Routine routine) { Scheduler::Get().Start(nullptr, std::move(routine)); }
};

}  // namespace eng

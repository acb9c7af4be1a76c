#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Service.h"

namespace eng {

/// The scheduler's record of a started routine.
struct RunningRoutine {
    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;
    Wait wait;
    uint64_t suspendedInFrame = 0;
    Ref<Component> owner;
    uint32_t ownerEpoch = 0;
    bool owned = false;
    bool ended = false;

    bool alive() const;
};

/// Runs timed routines and delayed calls. Game code uses it through Component and Tasks.
class Scheduler : public Service<Scheduler> {
public:
    Coroutine Start(Component* owner, Routine routine);
    static void Stop(const Coroutine& coroutine);
    void ResumeDueRoutines();
    /// Destroys the locals of the routines that have ended or were stopped. Not to be called from a routine.
    void ReleaseEnded();

    void Schedule(Component& owner, Component::Invokable method, float delay);
    /// Cancels the owner's calls of `name`, or all of them for an empty name.
    void Cancel(const Component& owner, std::string_view name);
    bool IsScheduled(const Component& owner, std::string_view name) const;
    void RunDueCalls();

    /// Wakes every ownerless routine one last time, so its delay can tell it the application has ended.
    void Shutdown();
    bool shuttingDown() const { return shuttingDown_; }

private:
    struct DelayedCall {
        Ref<Component> owner;
        Component::Invokable method;
        double due;
        uint64_t scheduledInFrame;
    };

    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
    std::vector<DelayedCall> calls_;
    bool shuttingDown_ = false;
};

}  // namespace eng

/*
 * Runs routines and delayed method calls against the frame clock. Start runs a routine to its
 * first wait, which leaves a resume point in its record, and ResumeDueRoutines continues it once
 * that wait is over. Stop and Cancel only mark an entry; a later pass removes it, so both can be
 * used while the lists are being walked.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {
namespace {

bool IsOver(const Wait& wait) {
    switch (wait.kind) {
        case Wait::Kind::GameTime:
            return Time::time() + Time::epsilon >= wait.until;
        case Wait::Kind::RealTime:
            return Time::realtimeSinceStartup() + Time::epsilon >= wait.until;
        case Wait::Kind::Condition:
            return wait.condition();
    }
    return true;
}

}  // namespace

bool RunningRoutine::alive() const {
    // A routine started at epoch 3 is dead once its owner's epoch is 4. The owned flag tells an
    // owner that has gone from one that never existed.
    return !ended && (!owned || (owner && owner->routineEpoch_ == ownerEpoch));
}

Coroutine Scheduler::Start(Component* owner, Routine routine) {
    Coroutine coroutine;
    coroutine.running_ = routines_.emplace_back(std::make_shared<RunningRoutine>());
    RunningRoutine& running = *coroutine.running_;
    routine.handle_.promise().running = &running;
    // Read the handle before the move below, which empties it.
    running.resumePoint = routine.handle_;
    running.routine.emplace(std::move(routine));
    running.owner = owner;
    running.owned = owner != nullptr;
    running.ownerEpoch = owner ? owner->routineEpoch_ : 0;
    Resume(running);
    return coroutine;
}

void Scheduler::Stop(const Coroutine& coroutine) {
    if (coroutine.running_) coroutine.running_->ended = true;
}

void Scheduler::Resume(RunningRoutine& running) {
    running.resumePoint.resume();
    // This asks the outermost routine; the resume point may belong to a nested one, whose end
    // hands control back to its caller.
    if (!running.routine->handle_.done()) return;
    running.ended = true;
    running.routine->await_resume();  // rethrows what the routine threw
}

void Scheduler::ResumeDueRoutines() {
    const uint64_t frame = Time::frameCount();
    // By index: a routine may start others.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& running = *routines_[i];
        // A zero wait is over at once, so only the frame test puts it off to the next frame.
        if (running.alive() && running.suspendedInFrame != frame && IsOver(running.wait)) Resume(running);
    }
    ReleaseEnded();
}

void Scheduler::ReleaseEnded() {
    // By index: the destructor of a local may start a routine.
    for (size_t i = 0; i < routines_.size(); ++i) {
        RunningRoutine& running = *routines_[i];
        if (running.alive()) continue;
        // A Coroutine handle may keep the record, so the locals and the condition's captures are
        // dropped here. Erasing comes after the loop because destructors may add routines.
        running.routine.reset();
        running.wait = {};
    }
    std::erase_if(routines_, [](const auto& running) { return !running->routine; });
}

void Scheduler::Schedule(Component& owner, Component::Invokable method, float delay) {
    calls_.push_back({&owner, method, Time::time() + delay, Time::frameCount()});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls_)
        if (call.owner == &owner && (name.empty() || call.method.name == name)) call.owner = nullptr;
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(
        calls_, [&](const DelayedCall& call) { return call.owner == &owner && call.method.name == name; });
}

void Scheduler::RunDueCalls() {
    for (size_t i = 0; i < calls_.size(); ++i) {
        // A copy, since the method may schedule more calls and so move the vector's storage.
        const DelayedCall call = calls_[i];
        if (!call.owner || call.scheduledInFrame == Time::frameCount() || Time::time() + Time::epsilon < call.due)
            continue;
        // Cleared before the call, so IsScheduled no longer counts it and the method can schedule
        // itself afresh.
        calls_[i].owner = nullptr;
        (call.owner.get()->*call.method.function)();
    }
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Shutdown() {
    // The flag must be up before any routine is resumed: it is what makes a Delay yield false.
    if (std::exchange(shuttingDown_, true)) return;
    for (const auto& running : std::vector(routines_)) {
        if (!running->owned && running->alive()) Resume(*running);
        running->ended = true;
    }
}

}  // namespace eng

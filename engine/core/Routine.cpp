/*
 * Puts a routine to sleep by storing its handle, its wait and the frame number in the record that
 * nested routines share, from which the scheduler later resumes it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace eng {

void Waiter::await_suspend(Routine::Handle routine) {
    RunningRoutine& running = *routine.promise().running;
    running.resumePoint = routine;
    running.wait = std::move(wait_);
    running.suspendedInFrame = Time::frameCount();
}

WaitForSeconds::WaitForSeconds(float seconds) {
    wait_.until = Time::time() + seconds;
}

WaitForSecondsRealtime::WaitForSecondsRealtime(double seconds) {
    wait_.kind = Wait::Kind::RealTime;
    wait_.until = Time::realtimeSinceStartup() + seconds;
}

WaitUntil::WaitUntil(std::function<bool()> condition) {
    wait_.kind = Wait::Kind::Condition;
    wait_.condition = std::move(condition);
}

bool Coroutine::isRunning() const {
    return running_ && running_->alive();
}

WaitUntil Coroutine::operator co_await() const {
    // The lambda holds its own copy of the handle, which keeps the record alive while it is
    // polled. A stopped routine ends the wait just as a finished one does.
    return WaitUntil([self = *this] { return !self.isRunning(); });
}

}  // namespace eng

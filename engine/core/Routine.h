#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

struct RunningRoutine;

/// What a suspended routine waits for. Every wait lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, Condition };
    Kind kind = Kind::GameTime;
    double until = 0;
    std::function<bool()> condition;
};

/// A timed routine. It does nothing until it is started on a component or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept { return self.promise().caller; }
        };
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().caller = caller;
        handle_.promise().running = caller.promise().running;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Base of the awaitables below.
class Waiter {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

protected:
    Wait wait_;
};

/// Game seconds: stands still while the time scale is 0.
struct WaitForSeconds : Waiter {
    explicit WaitForSeconds(float seconds);
};

/// Real seconds: runs on while the game is paused.
struct WaitForSecondsRealtime : Waiter {
    explicit WaitForSecondsRealtime(double seconds);
};

/// Tests the condition once a frame.
struct WaitUntil : Waiter {
    explicit WaitUntil(std::function<bool()> condition);
};

struct NextFrame : WaitForSeconds {
    NextFrame() : WaitForSeconds(0) {}
};

/// A handle to a started routine; awaiting it waits for the routine's end.
class Coroutine {
public:
    Coroutine() = default;

    bool isRunning() const;
    /// True once the handle has been given a routine, finished or not.
    explicit operator bool() const { return running_ != nullptr; }
    WaitUntil operator co_await() const;

private:
    friend class Scheduler;
    std::shared_ptr<RunningRoutine> running_;
};

}  // namespace eng

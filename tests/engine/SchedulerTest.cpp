/*
 * Checks when coroutines, tasks and delayed calls run, wait and end. CountAround is the common
 * probe: its counter reads 1 while it waits and 2 once it has resumed. The tests start it on a
 * component or through Tasks::Run, step the clock, and read the counter. Routines on a component
 * end with it, while tasks belong to none and run on real time. The last tests do the same for
 * Invoke, with a string of letters as the record.
 */
#include "engine/core/Tasks.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

// Holds a reference to the counter, which therefore has to outlive the routine.
template <class Awaitable>
Routine CountAround(int& count, float seconds) {
    ++count;
    co_await Awaitable(seconds);
    ++count;
}

struct Routines : EngineTest {
    // Ends the engine, and with it any waiting routine, while count still exists. The base class
    // would do so only after this class's members are gone.
    ~Routines() override { engine.reset(); }
    Component& host = GameObject::Create("host").AddComponent<Component>();
    int count = 0;
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndResumeOnTime) {
    const Coroutine running = host.StartCoroutine(CountAround<WaitForSeconds>(count, 0.5f));
    // Half a second is 30 frames at 60 a second, so after 29 the routine must still be waiting.
    Step(29);
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(running.isRunning());
    // Stopping a finished routine, or an empty handle, has no effect.
    host.StopCoroutine(running);
    host.StopCoroutine({});
}

TEST_F(Routines, AWaitOfZeroResumesInTheNextFrameNotTheSameOne) {
    struct Starter : Component {
        // Start runs inside a frame, so a wait of zero could end in that same frame; it has to
        // last until the next.
        void Start() override { StartCoroutine(CountAround<WaitForSeconds>(count, 0)); }
        int count = 0;
    };
    auto& starter = host.gameObject().AddComponent<Starter>();
    Step();
    EXPECT_EQ(starter.count, 1);
    Step();
    EXPECT_EQ(starter.count, 2);
}

TEST_F(Routines, EndWithTheComponentTheyWereStartedOn) {
    const std::pair<const char*, std::function<void(Component&)>> endings[] = {
        {"stop all", [](Component& c) { c.StopAllCoroutines(); }},
        {"destroy", [](Component& c) { Destroy(&c.gameObject()); }},
        {"deactivate and reactivate", [](Component& c) {
             c.gameObject().SetActive(false);
             // Becoming active again must not revive what the deactivation ended.
             c.gameObject().SetActive(true);
         }}};
    for (const auto& [name, end] : endings) {
        int ended = 0, spared = 0;
        auto& owner = GameObject::Create("owner").AddComponent<Component>();
        owner.StartCoroutine(CountAround<WaitForSeconds>(ended, 0.1f));
        // The same routine on another component serves as a comparison: it has to finish, whatever
        // happens to the owner.
        host.StartCoroutine(CountAround<WaitForSeconds>(spared, 0.1f));
        end(owner);
        Wait(0.2f);
        EXPECT_EQ(ended, 1) << name;
        EXPECT_EQ(spared, 2) << name;
    }
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    // The lambda itself is gone after this statement while the routine lives on, so what it needs
    // is passed as parameters and not captured.
    host.StartCoroutine([](Component& self, int& n) -> Routine {
        co_await NextFrame();
        self.StopAllCoroutines();
        // The routine has been stopped but is still running, so it counts once more and then never
        // returns from this wait.
        co_await CountAround<WaitForSeconds>(n, 0);
    }(host, count));
    Step(5);
    EXPECT_EQ(count, 1);
}

TEST_F(Routines, CanWaitForOtherRoutinesAndConditions) {
    bool go = false;
    host.StartCoroutine([](Component& self, int& n, bool& flag) -> Routine {
        // Awaiting a routine directly adds 2 and awaiting a started one adds 2 more, which makes
        // 4. The factor of 10 shows when the condition was met.
        co_await CountAround<WaitForSeconds>(n, 0.1f);
        const Coroutine other = self.StartCoroutine(CountAround<WaitForSeconds>(n, 0.1f));
        co_await other;
        co_await WaitUntil([&flag] { return flag; });
        n *= 10;
    }(host, count, go));
    Wait(1);
    EXPECT_EQ(count, 4);
    go = true;
    Step();
    EXPECT_EQ(count, 40);
}

TEST_F(Routines, OnlyRealTimeWaitsRunAtTimeScaleZero) {
    int real = 0, delayed = 0;
    Time::SetTimeScale(0);
    host.StartCoroutine(CountAround<WaitForSeconds>(count, 0.5f));
    host.StartCoroutine(CountAround<WaitForSecondsRealtime>(real, 0.5f));
    Tasks::Run(CountAround<Tasks::Delay>(delayed, 0.5f));
    Wait(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(real, 2);
    EXPECT_EQ(delayed, 2);
}

TEST_F(Routines, DelayCountsWholeMillisecondsOfRealTime) {
    Tasks::Run(CountAround<Tasks::Delay>(count, 0));
    // A delay of zero does not wait at all, unlike WaitForSeconds, so both counts are made before
    // Run returns.
    EXPECT_EQ(std::exchange(count, 0), 2);

    // With a step of 0, only AdvanceRealTime moves the clock. The delay of 1.5 ms counts as 1 ms:
    // it holds at 0.9 and ends at 1.0.
    clock.step = 0;
    Tasks::Run(CountAround<Tasks::Delay>(count, 0.0015f));
    clock.AdvanceRealTime(0.0009);
    Step();
    EXPECT_EQ(count, 1);
    clock.AdvanceRealTime(0.0001);
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, DelayYieldsFalseWhenTheApplicationEnds) {
    std::vector<bool> answers;
    Tasks::Run([](std::vector<bool>& out) -> Routine {
        for (bool running = true; running;) {
            // The first delay ends after a second with true. The second is half done when the
            // engine goes, so it gives false and the loop ends.
            running = co_await Tasks::Delay(1);
            out.push_back(running);
        }
    }(answers));
    Wait(1.5f);
    engine.reset();
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(Routines, AnExceptionReachesTheFrameLoop) {
    host.StartCoroutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("lost?");
    }());
    EXPECT_THROW(Step(), std::runtime_error);
}

struct Base : Component {
    // The pointer names the base method, but calling a virtual method through it picks the
    // override, so Derived records D.
    explicit Base(std::string& to) : calls(to) { RegisterInvokable("Finish", &Base::Finish); }
    virtual void Finish() { calls += 'B'; }
    std::string& calls;
};
struct Derived : Base {
    using Base::Base;
    void Finish() override { calls += 'D'; }
};

struct DelayedCalls : EngineTest {
    std::string calls;
    Derived& target = GameObject::Create("target").AddComponent<Derived>(calls);
};

TEST_F(DelayedCalls, AllRunTheOverrideAndSurviveStopsAndDeactivation) {
    target.Invoke("Finish", 1);
    // A second call under the same name does not replace the first: both come due after 60 frames.
    target.Invoke("Finish", 1);
    target.StopAllCoroutines();
    target.gameObject().SetActive(false);
    Step(59);
    EXPECT_TRUE(target.IsInvoking("Finish"));
    Step();
    EXPECT_EQ(calls, "DD");
    EXPECT_FALSE(target.IsInvoking("Finish"));
    // A name that was never registered is refused at once, not when the call would be due.
    EXPECT_THROW(target.Invoke("Finnish", 1), std::logic_error);
}

TEST_F(DelayedCalls, WaitWhilePausedAndDieWithACancelOrTheirOwner) {
    target.Invoke("Finish", 0.1f);
    Time::SetTimeScale(0);
    // The delay of 0.1 would have passed long ago had the call not been held by the time scale of
    // 0, so there is still something to cancel.
    Wait(1);
    Time::SetTimeScale(1);
    target.CancelInvoke("Finish");
    Wait(1);
    target.Invoke("Finish", 0.1f);
    Destroy(&target.gameObject());
    Wait(1);
    EXPECT_EQ(calls, "");
}

}  // namespace

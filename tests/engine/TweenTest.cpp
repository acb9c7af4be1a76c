/*
 * Runs tweens on one Transform by advancing the test clock and compares the position with values
 * worked out by hand. Most cases use a linear one-second slide, so the expected x is simply the
 * share of the time that has passed. The fixture counts completion callbacks, which lets a case
 * tell a finished tween from a killed or orphaned one.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

struct Tweens : EngineTest {
    float x() const { return target.position().x; }
    Tween SlideTo(float to) {
        return tween::Move(target, Axis::X, to, 1).SetEase(Ease::Linear).OnComplete([this] { ++completions; });
    }

    Transform& target = GameObject::Create("target").transform();
    int completions = 0;
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    const std::pair<Ease, float> midpoints[] = {
        {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
        {Ease::InOutSine, 0.5f}, {Ease::InBack, -0.0877f}, {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.7656f}};
    for (const auto& [ease, midpoint] : midpoints) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        EXPECT_NEAR(Evaluate(ease, 0.5f), midpoint, 1e-3);
        // Neighbouring samples may differ by at most 0.01 over 0.001 of time, so a jump between
        // the pieces of a curve would show.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.01) << t;
    }
}

TEST_F(Tweens, TheDefaultEaseIsOutQuadAndTheStartIsReadAfterTheDelay) {
    int starts = 0;
    tween::Move(target, {10, 0, 0}, 1).SetDelay(1).OnStart([&] { ++starts; });
    Wait(0.9f);
    EXPECT_EQ(starts, 0);
    target.SetPosition({2, 0, 0});
    Wait(0.6f);
    // Half a second has run after the delay. OutQuad is 0.75 there, so x = 2 + 8 * 0.75 = 8. A
    // start read before the delay would give 7.5.
    EXPECT_NEAR(x(), 8, 1e-3);
    Wait(0.5f);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(Tweens, Loops) {
    struct Case {
        LoopType type;
        float inSecondLoop, atEnd;
    };
    // At 1.25 s the second loop is a quarter done: Restart is at 0 + 1, Yoyo at 4 - 1 and
    // Incremental at 4 + 1.
    for (const Case& c :
         {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 0}, Case{LoopType::Incremental, 5, 8}}) {
        target.SetPosition({});
        SlideTo(4).SetLoops(2, c.type);
        Wait(1.25f);
        EXPECT_NEAR(x(), c.inSecondLoop, 1e-3);
        Wait(1);
        EXPECT_NEAR(x(), c.atEnd, 1e-3);
        // Completion is reported once for the whole tween, not per loop. The exchange also resets
        // the count for the next case.
        EXPECT_EQ(std::exchange(completions, 0), 1);
    }
    const Tween endless = SlideTo(4).SetLoops(-1, LoopType::Yoyo);
    Wait(10);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(Tweens, OnlyUnscaledOnesRunWhilePausedAndFromAppliesAtOnce) {
    auto& group = target.gameObject().AddComponent<CanvasGroup>();
    Time::SetTimeScale(0);
    SlideTo(4);
    tween::Fade(group, 0.5f, 0.3f).From(0.f).SetUnscaled();
    // No frame has run yet, so From must have written the value itself.
    EXPECT_EQ(group.alpha, 0);
    Wait(2);
    EXPECT_EQ(group.alpha, 0.5f);
    EXPECT_EQ(x(), 0);
}

TEST_F(Tweens, KillCompletesOnlyWhenAsked) {
    Tween slide = SlideTo(4);
    Wait(0.5f);
    slide.Kill();
    Wait(1);
    EXPECT_NEAR(x(), 2, 1e-3);
    EXPECT_EQ(completions, 0);
    // The slide was left at 2, so a relative 3 ends at 5, reached without a single frame.
    SlideTo(3).SetRelative().Kill(true);
    EXPECT_NEAR(x(), 5, 1e-3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, ADestroyedTargetEndsItsTweenSilently) {
    const Tween slide = SlideTo(4);
    Destroy(&target.gameObject(), 0.5f);
    Wait(2);
    EXPECT_FALSE(slide.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, RotationsTakeTheShortWay) {
    target.SetLocalEulerAngles({0, 350, 0});
    tween::LocalRotate(target, {0, 30, 0}, 1).SetEase(Ease::Linear);
    Wait(0.5f);
    // From 350 to 30 is 40 degrees forwards, so halfway is 370, or 10. The long way round would
    // pass 190.
    EXPECT_NEAR(target.eulerAngles().y, 10, 0.01);
}

TEST_F(Tweens, JumpsPeakHalfwayAndPathsPassThroughTheirPoints) {
    tween::Jump(target, {4, 1, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Wait(0.5f);
    // Halfway along the straight line y is 0.5, and the jump height of 2 comes on top.
    EXPECT_THAT(target.position(), IsNear(Vec3(2, 2.5f, 0), 1e-3));
    Wait(0.5f);
    EXPECT_EQ(target.position(), Vec3(4, 1, 0));

    tween::Path(target, {{0, 0, 5}, {-3, 0, 0}}, 1).SetEase(Ease::Linear);
    Wait(0.5f);
    EXPECT_THAT(target.position(), IsNear(Vec3(0, 0, 5), 1e-3));
    Wait(0.5f);
    EXPECT_THAT(target.position(), IsNear(Vec3(-3, 0, 0), 1e-3));
}

TEST_F(Tweens, ASequenceCarriesLeftoverTimeIntoItsNextStep) {
    bool done = false;
    Sequence(&target).Append(SlideTo(4)).Append(SlideTo(0)).Join(tween::Scale(target, Vec3(3), 0.5f)).OnComplete([&] {
        done = true;
    });
    clock.step = 0.3;
    Step(5);
    // Five steps make 1.5 s. The first slide ends inside the fourth step, and the 0.2 s left over
    // must go to the second, which is then half done. Without it x would be 2.8.
    EXPECT_NEAR(x(), 2, 1e-3);
    EXPECT_THAT(target.localScale(), IsNear(Vec3(3), 1e-3));
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(done);
}

}  // namespace

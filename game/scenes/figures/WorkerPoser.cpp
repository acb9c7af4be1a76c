/*
 * Gives a worker's figure a controller of its own, which turns job flags into poses and reports
 * when the phone has been raised. The pose functions reuse FigurePoser's standing and crouching
 * stances and change the upper body. Each frame the controller advances its clocks, fires the
 * callback if the idle time has just crossed the threshold, and eases the figure towards the pose
 * that PoseFor picks.
 */
#include "game/scenes/figures/WorkerPoser.h"

#include "game/scenes/figures/FigurePoser.h"

namespace game {
namespace {

using Pose = FigurePoser::Pose;
using enum Figure::Joint;

/// How long the hand takes to bring the phone up.
constexpr float kPhoneSeconds = 0.6f;

Pose Reading(float t) {
    Pose pose = FigurePoser::Standing(t);
    pose.angles[kRightArm] = {-28, -20, 12};
    pose.angles[kRightForearm] = {-108, 0, 0};
    pose.angles[kHead] = {26, -6, 0};
    return pose;
}

Pose Sweeping(float t) {
    Pose pose = FigurePoser::Crouched(12);
    const float stroke = std::sin(t * 5);
    pose.angles[kChest] = {26, 16 * stroke, 0};
    // Sets both sides first; the lines after it then replace the left arm and add the stroke to
    // the right, so the hands work in opposite directions.
    Arms(pose, {-38, 0, 12}, {-30, 0, 0});
    pose.angles[kRightArm].x += 14 * stroke;
    pose.angles[kLeftArm] = {-62 - 10 * stroke, 10, -16};
    pose.angles[kLeftForearm].x = -48;
    pose.angles[kHead].x = 18;
    return pose;
}

Pose Picking(float t) {
    // Runs from 0 to 1, so the crouch goes between 38 and 50 degrees while back and arms reach
    // down in step with it.
    const float reach = 0.5f + 0.5f * std::sin(t * 2.2f);
    Pose pose = FigurePoser::Crouched(38 + 12 * reach);
    pose.angles[kChest].x = 30 + 10 * reach;
    Arms(pose, {-60 - 12 * reach, 0, 12}, {-24, 0, 0});
    pose.angles[kHead].x = 22;
    return pose;
}

Pose Spraying(float t) {
    Pose pose = FigurePoser::Standing(t);
    pose.angles[kRightArm] = {-100, 18 * std::sin(t * 2.5f), 6};
    pose.angles[kRightForearm] = {-14, 0, 0};
    pose.angles[kHead] = {-6, 12 * std::sin(t * 2.5f), 0};
    return pose;
}

Pose Fixing(float t) {
    Pose pose = FigurePoser::Crouched(48);
    pose.angles[kChest].x = 24;
    pose.angles[kRightArm] = {-72, 0, 10};
    pose.angles[kRightForearm] = {-40 + 22 * std::sin(t * 7), 0, 0};
    pose.angles[kLeftArm] = {-64, 0, -8};
    pose.angles[kLeftForearm] = {-34, 0, 0};
    pose.angles[kHead].x = 16;
    return pose;
}

// The first flag set wins, so a worker with both "walk" and "dirt" set walks and does not sweep
// yet.
Pose PoseFor(const Animator& animator, float t) {
    if (animator.GetBool("walk")) return FigurePoser::Walking(t);
    if (animator.GetBool("dirt")) return Sweeping(t);
    if (animator.GetBool("garbage")) return Picking(t);
    if (animator.GetBool("smell")) return Spraying(t);
    return animator.GetBool("fix") ? Fixing(t) : Reading(t);
}

bool IsIdle(const Animator& animator) {
    // Must list the same flags that PoseFor tests, or the phone timer would run during a job.
    return std::ranges::none_of(std::initializer_list{"walk", "dirt", "garbage", "smell", "fix"},
                                [&](const char* name) { return animator.GetBool(name); });
}

}  // namespace

Figure WorkerFigure(GameObject& root, const Look& look, std::function<void()> phoneUp) {
    const Figure figure = Figure::Build(root, look);
    // Replaces the controller that Figure::Build installed. The clocks and the shown pose live in
    // the closure, so each worker has its own.
    figure.animator->controller = [figure, phoneUp = std::move(phoneUp), shown = Pose{}, time = 0.f, idleFor = 0.f](
                                      Animator& animator, float dt) mutable {
        time += dt;
        const float before = idleFor;
        idleFor = IsIdle(animator) ? idleFor + dt : 0;
        // Fires just on the frame that crosses the threshold, once per idle spell; a set flag
        // returns idleFor to 0 and arms it again. `phoneUp` must hold a callable.
        if (before < kPhoneSeconds && idleFor >= kPhoneSeconds) phoneUp();
        FigurePoser::BlendTowards(figure, shown, PoseFor(animator, time), dt);
    };
    return figure;
}

}  // namespace game

/*
 * Moves background figures by formula. On each update the controller reads the animator's bools,
 * computes a whole pose from the shared clock and writes it to the joints and hips. The poses keep
 * no state, so figures with the same settings move in unison.
 */
#include "game/scenes/figures/CrowdPoser.h"

#include "game/scenes/figures/FigurePoser.h"

namespace game {
namespace {

using Pose = FigurePoser::Pose;
using enum Figure::Joint;

constexpr Pose (*Crouched)(float) = FigurePoser::Crouched;

Pose Strolling(float t) {
    Pose pose;
    const float swing = std::sin(t * 6), lift = std::cos(t * 6);
    Arms(pose, {0, 0, 6}, {-18, 0, 0});
    pose.angles[kLeftThigh].x = pose.angles[kRightArm].x = 24 * swing;
    pose.angles[kRightThigh].x = pose.angles[kLeftArm].x = -24 * swing;
    // A knee bends only while its own thigh angle is falling, so the legs take turns: at t * 6 =
    // pi the left shin is at 40 and the right at 0.
    pose.angles[kLeftShin].x = 40 * std::max(-lift, 0.f);
    pose.angles[kRightShin].x = 40 * std::max(lift, 0.f);
    pose.hips.y -= 0.05f * swing * swing;
    return pose;
}

Pose Cheering(float t) {
    const float jump = std::sin(t * 7);
    // One sine drives both halves of the jump: below 0 it deepens the crouch, up to 22, and above
    // 0 it lifts the hips, up to 0.12.
    Pose pose = Crouched(22 * std::max(-jump, 0.f));
    pose.hips.y += 0.12f * std::max(jump, 0.f);
    Arms(pose, {0, 0, 135 + 22 * jump}, {0, 0, 35 - 25 * jump});
    return pose;
}

/// Jabs twice while `turn` is above 0, and ducks behind the gloves while it is below.
Pose Boxing(float t, float turn) {
    const float ducking = std::max(-turn, 0.f);
    Pose pose = Crouched(16 + 4 * std::sin(t * 10) + 14 * ducking);
    Arms(pose, {-42, -14, 8}, {-112, 0, 0});
    // While turn is above 0 this faster sine completes one cycle, positive first for the right arm
    // and then negative for the left.
    const float jab = turn > 0 ? std::sin(t * 5) : 0;
    const int arm = jab > 0 ? kRightArm : kLeftArm;
    pose.angles[arm].x -= 52 * std::abs(jab);
    // Relies on the forearm following its arm in the joint order. At a full jab it goes from -112
    // to -6, almost straight.
    pose.angles[arm + 1].x += 106 * std::abs(jab);
    pose.angles[kChest] = {10 - 22 * ducking, -24 * jab, 0};
    return pose;
}

Pose Dancing(float t, bool armsUp, float hipSway) {
    const float beat = std::sin(t * 6);
    // Squaring the beat dips the knees twice per sway: 10 in the middle, 24 at either side.
    Pose pose = Crouched(10 + 14 * beat * beat);
    pose.hips.x = hipSway * beat;
    pose.angles[kChest] = {0, 16 * beat, 9 * beat};
    pose.angles[kHead].x = 10 * std::cos(t * 12);
    Arms(pose, armsUp ? Vec3(0, 0, 150) : Vec3(-35, 0, 25), armsUp ? Vec3(0, 0, 25) : Vec3(-85, 0, 0));
    for (const int arm : {kLeftArm, kRightArm}) pose.angles[arm].z += 22 * beat;
    return pose;
}

Pose Waving(float t) {
    Pose pose;
    Arms(pose, {8, 0, 40}, {-10, 0, -88});
    // Replaces what Arms has just set for the right side, so it has to come after.
    pose.angles[kRightArm] = {-10, 0, 105};
    pose.angles[kRightForearm] = {0, 0, 70 + 22 * std::sin(t * 6)};
    pose.angles[kHead].z = 4 * std::sin(t * 1.5f);
    return pose;
}

Pose PoseFor(const Animator& animator, float t) {
    if (animator.GetBool("Walk")) return Strolling(t);
    if (animator.GetBool("Cheer")) return Cheering(t);
    // The opposite signs pair the fighters: at t = 0.3 this one gets about 0.68 and jabs, while
    // the other gets -0.68 and ducks.
    if (animator.GetBool("FightA")) return Boxing(t, std::sin(t * 2.5f));
    if (animator.GetBool("FightB")) return Boxing(t, -std::sin(t * 2.5f));
    if (animator.GetBool("DanceM")) return Dancing(t, animator.GetFloat("Blend") > 0, 0.03f);
    if (animator.GetBool("DanceF")) return Dancing(t, animator.GetFloat("Blend") > 0, 0.09f);
    return animator.GetBool("Wave") ? Waving(t) : Pose{};
}

}  // namespace

Figure CrowdFigure(GameObject& root, const Look& look) {
    const Figure figure = Figure::Build(root, look);
    // These figures never change what they do, so nothing is blended; on one clock, the fighters take turns.
    figure.animator->controller = [figure](Animator& animator, float) {
        const Pose pose = PoseFor(animator, static_cast<float>(Time::time()));
        for (size_t joint = 0; joint < pose.angles.size(); ++joint)
            figure.joints[joint]->transform().SetLocalEulerAngles(pose.angles[joint]);
        figure[kHips].transform().SetLocalPosition(pose.hips);
    };
    return figure;
}

}  // namespace game

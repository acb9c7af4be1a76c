/*
 * Drives a figure by computing a target pose from the clock and the animator's parameters, then
 * easing the shown pose towards it. The pose functions build on one another: most start from
 * Standing or Lying and overwrite some joints, so later assignments win. Each frame the controller
 * picks a base pose, lays a running gesture over it and passes the result to BlendTowards, which
 * writes the joints. The hip height actually shown, not the one aimed at, decides whether the
 * floor shadow is visible.
 */
#include "game/scenes/figures/FigurePoser.h"

namespace game {
namespace {

using Pose = FigurePoser::Pose;
using enum Figure::Joint;

constexpr float kGestureSeconds = 1.5f;
constexpr float kBlendRate = 16;

// Angles are given for the right side and mirrored for the left. A negative x swings a limb forward.
Vec3 Mirrored(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

}  // namespace

Pose FigurePoser::Standing(float t) {
    Pose pose;
    const float breath = std::sin(t * 2);
    Arms(pose, {0, 0, 6 + breath}, {-10, 0, 0});
    pose.angles[kChest].x = breath;
    pose.angles[kHead].y = 7 * std::sin(t * 0.6f);
    return pose;
}

Pose FigurePoser::Walking(float t) {
    Pose pose;
    const float swing = std::sin(t * 11), lift = std::cos(t * 11);
    Arms(pose, {0, 0, 7}, {-45, 0, 0});
    // Arms swing against the leg of the same side: at swing = 1 the right arm is at 42, backward,
    // while the right thigh is at -52, forward.
    pose.angles[kLeftArm].x = -(pose.angles[kRightArm].x = 42 * swing);
    pose.angles[kLeftThigh].x = 44 * swing - 8;
    pose.angles[kRightThigh].x = -44 * swing - 8;
    // A knee folds, up to 75 degrees, just while its thigh is coming forward, which lifts that
    // foot; on the way back it keeps a bend of 10.
    pose.angles[kLeftShin].x = 10 + 65 * std::max(-lift, 0.f);
    pose.angles[kRightShin].x = 10 + 65 * std::max(lift, 0.f);
    pose.angles[kChest] = {6, 6 * swing, 0};
    // The hips sink by up to 0.05 when the legs are furthest apart, at either end of the swing.
    pose.hips.y -= 0.05f * swing * swing;
    return pose;
}

Pose FigurePoser::Crouched(float degrees) {
    Pose pose;
    // A knee bent twice as far as the thigh leans the shin back by the same angle, which keeps the
    // foot under the hip.
    Legs(pose, {-degrees, 0, 7}, 2 * degrees);
    // Thigh and shin are 0.42 each, so their upright reach shrinks from 0.84 to 0.84 * cos. At 60
    // degrees the hips drop by 0.42, to 0.48.
    pose.hips.y -= 0.84f * (1 - std::cos(glm::radians(degrees)));
    return pose;
}

namespace {

constexpr Pose (*Standing)(float) = FigurePoser::Standing;
constexpr Pose (*Walking)(float) = FigurePoser::Walking;

Pose ChestPain(float t) {
    Pose pose = Standing(t);
    pose.angles[kChest].x = 20 + 4 * std::sin(t * 6);
    pose.angles[kHead].x = -10;
    Legs(pose, {-12, 0, 0}, 20);
    pose.hips.y -= 0.02f;
    return pose;
}

Pose CheckingWatch(float t) {
    Pose pose = Standing(t);
    // Set directly and not through Arms, so these are the left side's own signs, with no
    // mirroring.
    pose.angles[kLeftArm] = {-40, 55, 0};
    pose.angles[kLeftForearm].x = -85;
    pose.angles[kHead] = {24, -8, 0};
    return pose;
}

Pose ScratchingHead(float t) {
    Pose pose = Standing(t);
    pose.angles[kRightArm] = {0, 0, 135};
    pose.angles[kRightForearm] = {0, 0, 105 + 9 * std::sin(t * 10)};
    pose.angles[kHead].z = -8;
    return pose;
}

Pose HandsOnHips(float t) {
    Pose pose = Standing(t);
    Arms(pose, {8, 0, 40}, {-10, 0, -88});
    pose.angles[kHead].y = 30 * std::sin(t * 0.9f);
    return pose;
}

// The feet stay on the origin; the hips go back onto the seat.
Pose Sitting(float t) {
    Pose pose = Standing(t);
    // The hips go back by one thigh length, 0.42, so with the thighs level the knees are above the
    // origin and the shins hang straight down to it.
    pose.hips = {0, 0.49f, -0.42f};
    Legs(pose, {-90, 5, 0}, 90);
    Arms(pose, {-6, 0, 12}, {-42, 0, 0});
    return pose;
}

// On the back, with the head towards -z.
Pose Lying(float t) {
    Pose pose = Standing(t);
    // Half the 0.23 depth of the hips' mesh, so that the back rests at the root's level.
    pose.hips = {0, 0.115f, 0};
    // Everything hangs from the hips, so this one turn lays the whole body down.
    pose.angles[kHips].x = -90;
    pose.angles[kHead] = {14, 0, 0};
    return pose;
}

Pose Spasm(float t) {
    Pose pose = Lying(t);
    const float shake = std::sin(t * 45);
    pose.hips.y += 0.12f + 0.04f * shake;
    pose.angles[kChest].x = -14;
    Arms(pose, {-55 + 20 * shake, 0, 30}, {-35, 0, 0});
    Legs(pose, {-14 - 12 * shake, 0, 7}, 22);
    return pose;
}

Pose ForIdleValue(float idle, float t) {
    static constexpr std::pair<float, Pose (*)(float)> kPoses[] = {
        {0, Standing},   {0.2f, ChestPain}, {0.3f, CheckingWatch}, {0.5f, Standing}, {0.6f, ScratchingHead},
        {0.7f, Sitting}, {0.8f, Lying},     {0.9f, HandsOnHips},   {0.92f, Spasm}};
    // The nearest key wins, and the earlier entry on an exact tie: 0.27 is 0.03 from CheckingWatch
    // and 0.07 from ChestPain, so it checks the watch. Values outside the table take the closest
    // end.
    return std::ranges::min(kPoses, {}, [idle](const auto& entry) { return std::abs(entry.first - idle); }).second(t);
}

}  // namespace

void Arms(Pose& pose, Vec3 arm, Vec3 forearm) {
    // Overwrites both arms completely, so a pose that differs between the sides must set its
    // exceptions after this call. {8, 0, 40} gives the left arm {8, 0, -40}.
    pose.angles[kLeftArm] = Mirrored(pose.angles[kRightArm] = arm);
    pose.angles[kLeftForearm] = Mirrored(pose.angles[kRightForearm] = forearm);
}

void Legs(Pose& pose, Vec3 thigh, float knee) {
    pose.angles[kLeftThigh] = Mirrored(pose.angles[kRightThigh] = thigh);
    pose.angles[kLeftShin].x = pose.angles[kRightShin].x = knee;
}

void FigurePoser::operator()(Animator& animator, float dt) {
    time_ += dt;
    // A trigger sets an end time and not a countdown, so firing again during a gesture extends it.
    // Happy is tested first below: if both fire in the same frame, Angry has run out by the time
    // Happy ends.
    if (animator.TakeTrigger("Happy")) happyUntil_ = time_ + kGestureSeconds;
    if (animator.TakeTrigger("Angry")) angryUntil_ = time_ + kGestureSeconds;

    // LayDown outranks walking, and walking outranks the idle value.
    Pose pose = animator.GetBool("LayDown")      ? Lying(time_)
                : animator.GetFloat("Blend") > 0 ? Walking(time_)
                                                 : ForIdleValue(animator.GetFloat("idle"), time_);
    const float wave = std::sin(time_ * 14);
    // A gesture leaves the legs of the base pose alone, so a figure can cheer or rage while it
    // walks or sits.
    if (time_ < happyUntil_) {
        Arms(pose, {0, 0, 145 + 15 * wave}, {0, 0, 20});
        pose.angles[kHead].x = -14;
        pose.hips.y += 0.04f * std::abs(wave);
    } else if (time_ < angryUntil_) {
        Arms(pose, {-55, 0, 18}, {-85 + 28 * wave, 0, 0});
        pose.angles[kChest].x = 10;
        pose.angles[kHead].y = 28 * wave;
    }

    // Sitting and lying figures are up on furniture, which has a shadow of its own.
    Show(figure_.shadow, BlendTowards(figure_, shown_, pose, dt).hips.y > 0.8f);
}

// `shown` belongs to the caller and must survive between calls, since each step starts from where
// the last one ended.
const Pose& FigurePoser::BlendTowards(const Figure& figure, Pose& shown, const Pose& pose, float dt) {
    // The exponential makes the motion independent of the frame rate: at dt = 1/60 it covers about
    // 23% of the remaining way, two half steps cover the same, and dt = 0 moves nothing.
    const float blend = 1 - std::exp(-kBlendRate * dt);
    for (size_t joint = 0; joint < pose.angles.size(); ++joint)
        figure.joints[joint]->transform().SetLocalEulerAngles(shown.angles[joint] =
                                                                  Lerp(shown.angles[joint], pose.angles[joint], blend));
    // The other joints keep the offsets they were built with; just the hips travel.
    figure[kHips].transform().SetLocalPosition(shown.hips = Lerp(shown.hips, pose.hips, blend));
    return shown;
}

}  // namespace game

#pragma once

#include "game/scenes/figures/Figure.h"

namespace game {

/// A figure's animator controller. "Blend" above 0 walks, "idle" picks a standing, sitting or lying pose,
/// "LayDown" lies back, and the triggers "Happy" and "Angry" play a gesture with the upper body.
class FigurePoser {
public:
    struct Pose {
        /// Euler angles per joint.
        std::array<Vec3, Figure::kJointCount> angles{};
        Vec3 hips{0, Figure::kHipHeight, 0};
    };

    explicit FigurePoser(Figure figure) : figure_(std::move(figure)) {}

    void operator()(Animator& animator, float dt);

    /// At ease, breathing, at `t` seconds.
    static Pose Standing(float t);
    static Pose Walking(float t);
    /// Bent at the knees by `degrees`, with the feet staying on the ground.
    static Pose Crouched(float degrees);
    /// Moves the figure a step towards `pose`, so that a change of pose is never a jump; returns the pose shown.
    static const Pose& BlendTowards(const Figure& figure, Pose& shown, const Pose& pose, float dt);

private:
    Figure figure_;
    Pose shown_;
    float time_ = 0;
    float happyUntil_ = 0;
    float angryUntil_ = 0;
};

/// These pose both sides alike, from the right side's angles.
void Arms(FigurePoser::Pose& pose, Vec3 arm, Vec3 forearm);
void Legs(FigurePoser::Pose& pose, Vec3 thigh, float knee);

}  // namespace game

#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;

enum class Axis { X, Y, Z };

/// The kinds of tween. Each takes its target, the end value and the duration in seconds.
namespace tween {

Tween Move(Transform& target, Vec3 to, float duration);
Tween Move(Transform& target, Axis axis, float to, float duration);
Tween LocalMove(Transform& target, Vec3 to, float duration);
Tween LocalMove(Transform& target, Axis axis, float to, float duration);
/// Turns the short way to Euler angles.
Tween Rotate(Transform& target, Vec3 to, float duration);
Tween LocalRotate(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, Vec3 to, float duration);
Tween Scale(Transform& target, Axis axis, float to, float duration);
/// Moves in `jumps` arcs, each `power` high.
Tween Jump(Transform& target, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& target, Vec3 to, float power, int jumps, float duration);
/// Follows a Catmull-Rom curve from where the target is through the world points.
Tween Path(Transform& target, std::vector<Vec3> points, float duration);

Tween Tint(Graphic& target, Color to, float duration);
Tween Fade(Graphic& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween Fill(Image& target, float amount, float duration);

/// Hands `apply` every value on the way, for as long as `owner` lives.
Tween Value(const Object& owner, float from, float to, float duration, std::function<void(float)> apply);
/// Runs `callback` after a delay, if `owner` still lives.
Tween DelayedCall(const Object& owner, float delay, std::function<void()> callback);

}  // namespace tween
}  // namespace eng

/*
 * Slides the two jaws between their closed and open x; MoveJaws first kills the tweens still
 * running, so a new call overrides an unfinished one.
 */
#include "game/treatments/ReTractor.h"

namespace game {

void ReTractor::MoveJaws(float left, float right) {
    constexpr float kSeconds = 0.2f;
    left_.Kill();
    right_.Kill();
    left_ = tween::LocalMove(*childLeft, Axis::X, left, kSeconds).SetEase(Ease::Linear);
    right_ = tween::LocalMove(*childRight, Axis::X, right, kSeconds).SetEase(Ease::Linear);
}

void ReTractor::LoadReTractor() {
    Show(this);
    MoveJaws(leftChildTarget, rightChildTarget);
}

void ReTractor::ResetTractor() {
    MoveJaws(leftStart, rightStart);
    right_.OnComplete([this] { Hide(this); });
}

void ReTractor::PutAway() {
    ResetTractor();
    // Killing with true finishes the tween at once, so the hiding set in ResetTractor still
    // happens.
    left_.Kill(true);
    right_.Kill(true);
}

}  // namespace game

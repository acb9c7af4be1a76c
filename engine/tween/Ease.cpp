/*
 * Maps linear progress to eased progress through small curve helpers, with the out curves of the
 * quadratic and back eases made by mirroring the in curves.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

float Square(float t) {
    return t * t;
}

float InBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below 0 before rising: at t = 0.5 it gives about -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// One fall and three ever lower arcs.
float OutBounce(float t) {
    // Stretches time so the first fall ends at x = 1. The arcs meet at height 1; at x = 2, for
    // instance, both neighbours give 0.25 + 0.75.
    const float x = t * 2.75f;
    if (x < 1) return Square(x);
    if (x < 2) return Square(x - 1.5f) + 0.75f;
    if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
    return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Returns the ends directly, so rounding in a curve cannot leave a finished value slightly
    // off.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Square(t);
        case Ease::OutQuad:
            return 1 - Square(1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(t * kPi);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1 - InBack(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace eng

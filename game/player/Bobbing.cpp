/*
 * Plays the bob curve forwards, then backwards, and gives the caller the head's movement for each
 * frame.
 */
#include "game/player/Bobbing.h"

namespace game {

void Bobbing::SetUp() {
    BobCurveDuration = BobCurve.duration();
    TargetPosition = BobRange;
    BobSpeed = Speed_Multiplier.InStep;
}

Vec3 Bobbing::Step(float speed, Vec3 range) {
    CycleTime = std::clamp(CycleTime + Time::deltaTime() * BobSpeed * speed, 0.f, BobCurveDuration);
    const bool turned = CycleTime >= BobCurveDuration;
    if (turned) {
        CycleTime = 0;
        ++StepCount;
        // The side changes on even counts, when the head is back: counts 0 and 1 sway to range.x,
        // 2 and 3 to the opposite side.
        TargetPosition = {StepCount % 4 < 2 ? range.x : -range.x, range.y, range.z};
    }
    const bool returning = StepCount % 2 == 1;
    BobSpeed = returning ? Speed_Multiplier.OutStep : Speed_Multiplier.InStep;
    OnStep = turned && returning;
    BackToOriginalPosition = turned && !returning;

    const Vec3 offset =
        TargetPosition * Clamp01(BobCurve.Evaluate(returning ? BobCurveDuration - CycleTime : CycleTime));
    // Returns the change since the last frame, not the offset itself.
    return offset - std::exchange(PreviousLerp, offset);
}

}  // namespace game

#pragma once

#include "engine/core/Keyframes.h"
#include "game/Common.h"

namespace game {

/// A head bob: out to a peak and back once per footstep, swaying to each side in turn.
struct Bobbing {
    struct SpeedMultiplier {
        float InStep = 1;
        float OutStep = 1;
    };

    void SetUp();
    /// Advances by a frame and returns how far the head moved.
    Vec3 Step(float speed, Vec3 range);

    AnimationCurve BobCurve{{{0, 0}, {1, 1}}};
    Vec3 BobRange{0.1f};
    SpeedMultiplier Speed_Multiplier;
    Vec3 PreviousLerp{0};
    Vec3 TargetPosition{0};
    float BobSpeed = 0;
    float BobCurveDuration = 0;
    float CycleTime = 0;
    /// Halves completed.
    int StepCount = 0;
    bool BackToOriginalPosition = true;
    /// True for the one frame of a footfall.
    bool OnStep = false;
};

}  // namespace game

#pragma once

#include "engine/anim/Animator.h"
#include "game/Common.h"

namespace game {

/// Makes a standing character fidget now and then.
class IdleAnimationHandler final : public Component {
public:
    void Start() override { idleTimer = Random::Range(minIdleTime, maxIdleTime); }
    void Update() override;

    Ref<Animator> animator;
    float minIdleTime = 5;
    float maxIdleTime = 10;
    float variantDuration = 8;
    float idleTimer = 0;
    float variantTimer = 0;
    bool isIdleVariantPlaying = false;
};

}  // namespace game

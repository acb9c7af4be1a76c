/*
 * Alternates random waits with idle variants of fixed length, counting both only while Blend is
 * zero.
 */
#include "game/patients/IdleAnimationHandler.h"

namespace game {

void IdleAnimationHandler::Update() {
    if (animator->GetFloat("Blend") != 0) {
        animator->SetFloat("idle", 0);
        // The wait is not redrawn here, so a variant cut short by movement is followed by a new
        // one as soon as Blend returns to zero.
        isIdleVariantPlaying = false;
        return;
    }
    idleTimer -= Time::deltaTime();
    if (!isIdleVariantPlaying && idleTimer <= 0) {
        animator->SetFloat("idle", Random::Pick<float>({0.3f, 0.6f, 0.9f}));
        isIdleVariantPlaying = true;
        variantTimer = variantDuration;
    }
    if (isIdleVariantPlaying && (variantTimer -= Time::deltaTime()) <= 0) {
        animator->SetFloat("idle", 0);
        isIdleVariantPlaying = false;
        idleTimer = Random::Range(minIdleTime, maxIdleTime);
    }
}

}  // namespace game

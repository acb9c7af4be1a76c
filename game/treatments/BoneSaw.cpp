/*
 * Spins the blade one full turn a second, from its present angle, until the tween is killed.
 */
#include "game/treatments/BoneSaw.h"

namespace game {

void BoneSaw::StartSaw() {
    EndSaw();
    const auto turn = [this, from = boneSaw->localRotation()](float angle) {
        boneSaw->SetLocalRotation(from * Euler(0, 0, angle));
    };
    _tween = tween::Value(*this, 0, 360, 1, turn).SetEase(Ease::Linear).SetLoops(-1);
}

}  // namespace game

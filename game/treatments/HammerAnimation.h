/*
 * Stops the listed tweens, turns the hammer to startRotation almost at once and then shows it;
 * Start publishes the component through Instance.
 */
#pragma once

#include "game/Common.h"

namespace game {

/// Can put a hammer back to its start rotation.
class HammerAnimation final : public Component {
public:
    static inline Ref<HammerAnimation> Instance;

    void CancelHammerAnimation() {
        Log::Info("CancelHammerAnimation called");
        // The member list is emptied before the kills, so the loop runs over its own list.
        for (Tween& running : std::exchange(tweens, {})) running.Kill();
        if (!hammer) return Log::Info("Hammer is not assigned!");
        tween::LocalRotate(*hammer, startRotation, 0.01f).SetEase(Ease::Linear).OnComplete([turned = hammer] {
            Show(&turned->gameObject());
        });
    }

    void Start() override { Instance = this; }

    Vec3 startRotation{0};
    Ref<Transform> hammer;
    std::vector<Tween> tweens;
};

}  // namespace game

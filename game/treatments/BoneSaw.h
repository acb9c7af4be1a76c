#pragma once

#include "game/Common.h"

namespace game {

/// The bone saw in the doctor's hand.
class BoneSaw final : public Component {
public:
    void StartSaw();
    /// The blade stays at the angle it has.
    void EndSaw() { _tween.Kill(); }
    bool isSpinning() const { return _tween.IsActive(); }

    /// The blade, which turns about its z.
    Ref<Transform> boneSaw;
    /// Where the blade bites, from the grip.
    Vec3 tip{0};
    Tween _tween;
};

}  // namespace game

#pragma once

#include "engine/tween/Tween.h"

namespace eng {

/// Tweens played one after another or side by side, as one tween that ends with `owner`.
class Sequence : public Tween {
public:
    explicit Sequence(const Object* owner);

    /// Plays after everything added so far.
    Sequence& Append(const Tween& tween);
    /// Plays together with the last appended tween.
    Sequence& Join(const Tween& tween);
    Sequence& AppendInterval(float seconds);

private:
    float lastStart_ = 0;
};

}  // namespace eng

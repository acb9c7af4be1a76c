/*
 * Moves the running tweens forward by the frame's time, then drops the finished and the nested
 * ones in a single pass.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"

namespace eng {

void TweenManager::Step() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    const uint64_t frame = Time::frameCount();
    // By index: a callback may make tweens.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& tween = *tweens_[i];
        const float dt = tween.unscaled ? unscaled : scaled;
        // A tween made this frame waits for the next one, because this frame's time passed before
        // it existed.
        if (dt > 0 && tween.active() && !tween.nested && tween.createdInFrame != frame) tween.Seek(tween.elapsed += dt);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->active() || tween->nested; });
}

}  // namespace eng

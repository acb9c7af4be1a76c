/*
 * Runs tweens: a handle configures a shared `TweenState`, and `Seek` turns a time into loop, eased
 * progress and a write through the track. The state is registered with `TweenManager` on creation,
 * so the setters act on a tween that is already registered.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

namespace eng {

void TweenState::Seek(double time) {
    if (killed || !target || time + Time::epsilon < delay) return;
    if (!started) {
        started = true;
        track->Begin(relative);
        if (onStart) onStart();
        // The start callback may have killed the tween.
        if (killed) return;
    }

    // An endless tween is never over unless its duration is 0 or less, which also avoids dividing
    // by it below.
    const bool over = duration <= 0 || (loops >= 0 && time + Time::epsilon >= length());
    // A finished tween rests at the end of its last loop; a yoyo of 2 loops therefore ends at its
    // start.
    int loop = std::max(loops, 1) - 1;
    float t = 1;
    if (!over) {
        // With delay 1 and duration 2, time 6 gives 2.5: loop 2, halfway through. An incremental
        // tween adds 2 to the eased value.
        const double played = std::max(time - delay, 0.0) / duration;
        loop = static_cast<int>(played);
        t = static_cast<float>(played - loop);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    track->Apply(Evaluate(ease, t) + (loopType == LoopType::Incremental ? static_cast<float>(loop) : 0));

    // The flag is set before the callback runs, so completion is reported once even if the tween
    // is sought again.
    if (over && !std::exchange(completed, true) && onComplete) onComplete();
}

Tween::Tween(const Object* target, std::unique_ptr<Track> track, float duration)
    : state_(std::make_shared<TweenState>()) {
    state_->target = target;
    state_->track = std::move(track);
    state_->duration = duration;
    state_->createdInFrame = Time::frameCount();
    TweenManager::Get().Add(state_);
}

Tween& Tween::SetEase(Ease ease) {
    state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    state_->loops = count;
    state_->loopType = type;
    return *this;
}

Tween& Tween::SetRelative() {
    state_->relative = true;
    return *this;
}

Tween& Tween::SetUnscaled() {
    state_->unscaled = true;
    return *this;
}

Tween& Tween::From(Vec4 value) {
    state_->track->Set(value);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    state_->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    state_->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    const auto state = state_;  // the completion may reassign this handle
    if (complete) {
        // An endless tween gets one loop, giving it an end to jump to.
        state->loops = std::max(state->loops, 1);
        state->Seek(state->length());
    }
    // Comes after the jump, because `Seek` does nothing on a killed tween.
    state->killed = true;
}

}  // namespace eng

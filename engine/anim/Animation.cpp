/*
 * Plays one clip at a time: Play picks it and shows its start, and Update moves it on until it
 * ends or is stopped.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/Time.h"

namespace eng {

void Animation::Play(std::string_view name) {
    const auto found = clips_.find(name);
    if (found == clips_.end() || !isActiveAndEnabled()) return;
    playing_ = &found->second;
    time_ = 0;
    playing_->apply(0);
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) playing_ = nullptr;
}

bool Animation::IsPlaying(std::string_view name) const {
    const auto found = clips_.find(name);
    return found != clips_.end() && playing_ == &found->second;
}

void Animation::Update() {
    if (!playing_) return;
    const Clip& clip = *playing_;
    time_ += Time::deltaTime();
    if (time_ >= clip.length) {
        // A loop keeps the overshoot: with a length of 2, a time of 2.1 becomes 0.1 and shows
        // progress 0.05. A clip that ends still shows progress 1 below.
        time_ = clip.loop ? std::fmod(time_, clip.length) : clip.length;
        if (!clip.loop) playing_ = nullptr;
    }
    clip.apply(time_ / clip.length);
}

}  // namespace eng

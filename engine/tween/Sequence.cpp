/*
 * Plays child tweens on the timeline of a parent tween. Building a sequence records each child
 * with its start time, and the parent's `Seek` reaches `SequenceTrack::Apply`, which turns
 * progress into seconds and seeks the children. The track's length must stay equal to the parent's
 * duration for that conversion to hold.
 */
#include "engine/tween/Sequence.h"

#include <ranges>

namespace eng {
namespace {

struct SequenceTrack final : Track {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void Apply(float t) override {
        const float now = t * length;
        // A loop went back in time: rewind what lies ahead again, latest first.
        if (now < last)
            for (const Step& step : steps | std::views::reverse)
                if (step.tween->started && now < step.start + step.tween->delay) step.tween->Seek(step.tween->delay);
        for (const Step& step : steps) {
            const float end = step.start + step.tween->length();
            // A finished step is left alone, so it does not keep writing over other changes to its
            // target.
            const bool settled = step.tween->completed && last >= end && now >= end;
            if (now >= step.start && !settled) step.tween->Seek(now - step.start);
        }
        last = now;
    }

    std::vector<Step> steps;
    float length = 0;
    float last = 0;
};

SequenceTrack& TrackOf(const TweenState& state) {
    return static_cast<SequenceTrack&>(*state.track);
}

}  // namespace

Sequence::Sequence(const Object* owner) : Tween(owner, std::make_unique<SequenceTrack>(), 0) {
    // Any other ease would warp the children's time.
    SetEase(Ease::Linear);
}

Sequence& Sequence::Append(const Tween& tween) {
    lastStart_ = state_->duration;
    return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
    tween.state_->nested = true;
    // After appending 2 seconds and joining 3, both start at 0 and the next append starts at 3.
    TrackOf(*state_).steps.push_back({lastStart_, tween.state_});
    TrackOf(*state_).length = state_->duration = std::max(state_->duration, lastStart_ + tween.state_->length());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TrackOf(*state_).length = state_->duration += seconds;
    return *this;
}

}  // namespace eng

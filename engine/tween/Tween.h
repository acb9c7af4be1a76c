#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

/// What a tween changes.
class Track {
public:
    virtual ~Track() = default;
    /// Reads the starting value, when the tween's delay is over.
    virtual void Begin(bool /*relative*/) {}
    /// Writes the value at eased progress `t`, which overshooting eases and incremental loops take past 0..1.
    virtual void Apply(float /*t*/) {}
    /// Writes a given starting value.
    virtual void Set(Vec4 /*value*/) {}
};

/// The running state behind a Tween handle.
struct TweenState {
    Ref<const Object> target;
    std::unique_ptr<Track> track;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    uint64_t createdInFrame = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool unscaled = false;
    bool nested = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    std::function<void()> onStart, onComplete;

    bool active() const { return !killed && !completed && target; }
    /// The delay and all loops; an endless tween counts one.
    float length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    /// Shows the tween as it is `time` seconds after its creation.
    void Seek(double time);
};

/// A handle to a tween, made by the functions of Tweens.h. It plays from the next frame and ends with its target.
class Tween {
public:
    Tween() = default;
    Tween(const Object* target, std::unique_ptr<Track> track, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Plays `count` times, or for ever with -1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// The end value is an offset from the start.
    Tween& SetRelative();
    /// Runs on while the time scale is 0.
    Tween& SetUnscaled();
    /// Starts from this value, which is applied at once.
    Tween& From(Vec4 value);
    Tween& From(Vec3 value) { return From(Vec4(value, 0)); }
    Tween& From(float value) { return From(Vec4(value)); }
    Tween& OnStart(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    /// Stops where it is, or jumps to the end and runs the completion when `complete` is set.
    void Kill(bool complete = false);
    bool IsActive() const { return state_ && state_->active(); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> state_;
};

}  // namespace eng

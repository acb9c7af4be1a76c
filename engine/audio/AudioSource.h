#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace eng {

/// Plays clips. What is playing follows from clip lengths and real time, so it is the same with any backend.
class AudioSource final : public Component {
public:
    explicit AudioSource(ClipPtr initialClip = nullptr, bool looping = false)
        : clip(std::move(initialClip)), loop(looping) {}

    /// Plays `clip` from its start.
    void Play();
    /// Plays a clip over whatever is playing; an empty one is ignored.
    void PlayOneShot(const ClipPtr& oneShot);
    /// Stops `clip` and the one-shots.
    void Stop();
    /// One-shots count.
    bool isPlaying() const;
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    ClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;

private:
    struct Playing {
        AudioBackend::Voice voice;
        double endsAt;
        bool oneShot;
    };

    void Begin(const ClipPtr& sound, bool oneShot);

    std::vector<Playing> playing_;
    float volume_ = 1;
};

}  // namespace eng

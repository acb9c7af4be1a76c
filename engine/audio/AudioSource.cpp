/*
 * Starts sounds on the audio backend and keeps a list of them, each with the real time at which it
 * will end. Both ways of playing go through Begin, which also tells the listeners of `played`.
 * Whether something is playing is read from that list, not asked of the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace eng {

void AudioSource::Play() {
    // Only the previous `clip` is cut off; one-shots play on. This happens even if the new `clip`
    // is empty.
    std::erase_if(playing_, [](const Playing& sound) {
        if (!sound.oneShot) Audio::Get().backend().Stop(sound.voice);
        return !sound.oneShot;
    });
    Begin(clip, false);
}

void AudioSource::PlayOneShot(const ClipPtr& oneShot) {
    Begin(oneShot, true);
}

void AudioSource::Begin(const ClipPtr& sound, bool oneShot) {
    if (!sound || !isActiveAndEnabled()) return;
    const double now = Time::realtimeSinceStartup();
    // Ended sounds are dropped only here, so isPlaying must still compare times.
    std::erase_if(playing_, [now](const Playing& old) { return old.endsAt <= now; });
    const bool looping = loop && !oneShot;
    playing_.push_back({Audio::Get().backend().Play(*sound, volume_, looping),
                        looping ? std::numeric_limits<double>::infinity() : now + sound->length, oneShot});
    Audio::Get().played.Invoke(*sound);
}

void AudioSource::Stop() {
    for (const Playing& sound : playing_) Audio::Get().backend().Stop(sound.voice);
    playing_.clear();
}

bool AudioSource::isPlaying() const {
    return std::ranges::any_of(playing_,
                               [](const Playing& sound) { return sound.endsAt > Time::realtimeSinceStartup(); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    for (const Playing& sound : playing_) Audio::Get().backend().SetVolume(sound.voice, volume_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace eng

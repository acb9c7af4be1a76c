#pragma once

#include "engine/ui/Slider.h"
#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

/// The play scene's sounds and their volumes.
class SfxManager final : public Component {
public:
    static inline Ref<SfxManager> instance;

    /// Plays a clip once on the effects source, over whatever is playing.
    void Play(const ClipPtr& clip) { audioSource->PlayOneShot(clip); }
    void CounterOpen() { Play(patientSounds.at(0)); }
    void CounterExit() { CounterOpen(); }
    void PurchaseSound();
    /// Says one of the counter's lines and returns its text; empty when the counter is already speaking.
    std::string PlayRandomCounterSounds();
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    void HappySound() { Play(happy); }
    void ButtonClick() { Play(buttonClip); }
    void TaskSound() {}

    void Awake() override { instance = this; }
    void Start() override;

    Ref<AudioSource> audioSource, GymMusicSource, AmbienceSource, counter;
    Ref<Slider> SoundSlider, MusicSlider;
    ClipPtr cardSuccess, checkout, glassBreak, error, placeItem, bandage, points, levelUp, BoxThrow, swish, happy,
        shock, DoorOpen, DoorClose, hit, plunger, buttonClip;
    /// The counter's greeting, then its registration line.
    std::vector<ClipPtr> patientSounds;
    /// Each is named after the sentence it says.
    std::vector<ClipPtr> counterSounds;

    static inline Stored<float> musicVolume{"musicVolume", 0.4f, {0, 1}};
    static inline Stored<float> soundVolume{"soundVolume", 1, {0, 1}};
};

}  // namespace game

/*
 * Applies the stored volumes to the play scene's audio sources and sliders, and plays the
 * counter's clips only while the counter is silent.
 */
#include "game/ui/SfxManager.h"

namespace game {
namespace {

constexpr float kAmbienceAboveMusic = 0.2f;

}  // namespace

void SfxManager::Start() {
    GymMusicSource->SetVolume(musicVolume);
    AmbienceSource->SetVolume(musicVolume + kAmbienceAboveMusic);
    audioSource->SetVolume(soundVolume);
    // Setting the sliders without notification keeps their change handlers from firing during
    // start-up.
    MusicSlider->SetValueWithoutNotify(musicVolume);
    SoundSlider->SetValueWithoutNotify(soundVolume);
}

void SfxManager::PurchaseSound() {
    if (!counter->isPlaying()) counter->PlayOneShot(patientSounds.at(1));
}

std::string SfxManager::PlayRandomCounterSounds() {
    const ClipPtr line = Random::Pick(counterSounds);
    if (!line || counter->isPlaying()) return {};
    counter->PlayOneShot(line);
    return line->name;
}

void SfxManager::SetMusicVolume(float value) {
    musicVolume = value;
    GymMusicSource->SetVolume(value);
    // The offset is dropped at 0, so turning the music off silences the ambience too; 0.4 gives
    // 0.6.
    AmbienceSource->SetVolume(value == 0 ? 0 : value + kAmbienceAboveMusic);
}

void SfxManager::SetSoundVolume(float value) {
    soundVolume = value;
    audioSource->SetVolume(value);
}

}  // namespace game

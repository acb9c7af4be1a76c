#pragma once

#include <array>
#include <map>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace eng {

/// Plays through SDL2_mixer.
class MixerBackend final : public AudioBackend {
public:
    /// None when the machine has no sound device.
    static std::unique_ptr<AudioBackend> Open();
    ~MixerBackend() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;

private:
    static constexpr int kChannels = 32;

    MixerBackend() = default;
    /// Keeps the samples in memory within a budget; a clip that was dropped is read again when it next plays.
    void DropIdleChunks();

    std::map<std::filesystem::path, Mix_Chunk*> chunks_;
    std::array<Voice, kChannels> voices_{};  // the latest voice on each channel
    Voice lastVoice_ = 0;
};

}  // namespace eng

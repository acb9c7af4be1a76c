/*
 * Plays clips on a fixed set of mixer channels and caches their decoded samples by file path. Each
 * sound gets a new voice number, noted against its channel, and later calls find the channel by
 * that number. Once another sound takes the channel, the old number matches nothing.
 */
#include "engine/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

// About 71 seconds of 16-bit stereo at 44100 Hz.
constexpr size_t kSampleBudget = 12 << 20;

int MixerVolume(float volume) {
    // Full volume is 128 in SDL_mixer, so 0.5 becomes 64; fractions are cut off.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<AudioBackend> MixerBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<AudioBackend>(new MixerBackend);
}

MixerBackend::~MixerBackend() {
    // Channels must be silent before their samples are freed, and the chunks freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerBackend::DropIdleChunks() {
    size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_) bytes += chunk ? chunk->alen : 0;
    if (bytes <= kSampleBudget) return;
    std::erase_if(chunks_, [](const auto& entry) {
        for (int channel = 0; channel < kChannels; ++channel)
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == entry.second) return false;
        Mix_FreeChunk(entry.second);
        return true;
    });
}

AudioBackend::Voice MixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    // Trimming comes before the new entry is added, so the clip about to play is not dropped as
    // idle.
    if (!chunks_.contains(clip.file)) DropIdleChunks();
    const auto [entry, isNew] = chunks_.try_emplace(clip.file);
    // A failed load leaves a null entry, so the file is not tried or warned about again while that
    // entry lasts.
    if (isNew && !(entry->second = Mix_LoadWAV(clip.file.c_str())))
        Log::Warning("cannot play {}: {}", clip.name, Mix_GetError());
    const int channel = Mix_GroupAvailable(-1);
    if (!entry->second || channel < 0) return 0;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
    return voices_[channel] = ++lastVoice_;
}

void MixerBackend::SetVolume(Voice voice, float volume) {
    // Voice 0 means nothing was played, and unused channels hold 0 too, so it must not match.
    for (int channel = 0; channel < kChannels; ++channel)
        if (voice && voices_[channel] == voice) Mix_Volume(channel, MixerVolume(volume));
}

void MixerBackend::Stop(Voice voice) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (voice && voices_[channel] == voice) Mix_HaltChannel(channel);
}

}  // namespace eng

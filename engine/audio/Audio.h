#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace eng {

/// Makes the noise. This base class is the null backend: it plays nothing.
class AudioBackend {
public:
    /// Names one playing sound; 0 is none.
    using Voice = uint64_t;

    virtual ~AudioBackend() = default;
    virtual Voice Play(const AudioClip&, float /*volume*/, bool /*loop*/) { return 0; }
    /// These two do nothing for a voice that has ended.
    virtual void SetVolume(Voice, float /*volume*/) {}
    virtual void Stop(Voice) {}
};

/// Holds the backend that audio sources play through.
class Audio : public Service<Audio> {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend)
        : backend_(backend ? std::move(backend) : std::make_unique<AudioBackend>()) {}

    AudioBackend& backend() { return *backend_; }

    /// Raised for every clip that starts, heard or not.
    Event<const AudioClip&> played;

private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng

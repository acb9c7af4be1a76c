#pragma once

#include <filesystem>
#include <random>
#include <vector>

/// A short mono recording, built up from notes and noise. Times are seconds and pitches hertz.
class Synth {
public:
    explicit Synth(float seconds);

    /// A struck note that rings out, gliding to `endPitch` if one is given. `brightness` adds overtones.
    Synth& Note(float at, float length, float pitch, float gain, float brightness = 0.3f, float endPitch = 0);
    /// A burst of noise below `cutoff` that dies away.
    Synth& Knock(float at, float length, float cutoff, float gain);
    /// Noise that swells and fades.
    Synth& Whoosh(float at, float length, float cutoff, float gain);
    /// Even noise from end to end, for loops.
    Synth& Hiss(float cutoff, float gain);
    /// Writes a 16-bit WAV file.
    void Save(const std::filesystem::path& file) const;

private:
    /// Adds `sample(progress)`; what runs past the end wraps to the start, which keeps loops seamless.
    template <class Sample>
    Synth& Mix(float at, float length, Sample sample);
    float Noise(float cutoff);

    std::vector<float> samples_;
    std::minstd_rand random_;
    float filtered_ = 0;
};

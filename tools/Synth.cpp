/*
 * Builds mono sounds as a row of float samples and writes them as 16-bit WAV files. The shaping
 * methods add to what is already there and return the object, so calls can be chained and layers
 * overlap. Notes and bursts go through Mix, the noisy ones draw on Noise, and levels are limited
 * only in Save.
 */
#include "tools/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

constexpr uint32_t kRate = 22050;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

size_t Samples(float seconds) {
    return static_cast<size_t>(seconds * kRate);
}

// Falls from 1 at the start to exactly 0 at the end, so a sound stops without a click; halfway it
// is at about 0.11.
float Decay(float progress) {
    return std::exp(-3 * progress) * (1 - progress);
}

template <class T>
void Put(std::ostream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

Synth::Synth(float seconds) : samples_(Samples(seconds)) {}

// Adds `length` seconds from `at`, passing `sample` its progress from 0 to just under 1. Positions
// past the end wrap to the start, which lets a loop carry its tails over.
template <class Sample>
Synth& Synth::Mix(float at, float length, Sample sample) {
    const size_t count = Samples(length);
    for (size_t i = 0; i < count; ++i)
        samples_[(Samples(at) + i) % samples_.size()] += sample(static_cast<float>(i) / static_cast<float>(count));
    return *this;
}

float Synth::Noise(float cutoff) {
    // A one-pole low-pass: the lower the cutoff, the smaller the share of each new random value. A
    // cutoff of 160 gives about 0.045. The filter's state carries on from call to call.
    const float follow = 1 - std::exp(-kTurn * cutoff / kRate);
    filtered_ += (std::uniform_real_distribution(-1.f, 1.f)(random_) - filtered_) * follow;
    return filtered_ / std::sqrt(follow);  // about as loud at any cutoff
}

Synth& Synth::Note(float at, float length, float pitch, float gain, float brightness, float endPitch) {
    float phase = 0;
    return Mix(at, length, [&](float progress) {
        // The phase is summed step by step, so a gliding pitch bends without jumps. An end pitch
        // of 0 or less keeps the pitch steady.
        phase = std::fmod(phase + kTurn * (endPitch > 0 ? std::lerp(pitch, endPitch, progress) : pitch) / kRate, kTurn);
        const float attack = std::min(progress * length / 0.004f, 1.f);
        // The sine shifts its own phase, which adds overtones. They fade as the note goes on, and
        // brightness 0 leaves a plain sine.
        return gain * attack * Decay(progress) * std::sin(phase + 3 * brightness * (1 - progress) * std::sin(phase));
    });
}

Synth& Synth::Knock(float at, float length, float cutoff, float gain) {
    return Mix(at, length, [&](float progress) { return gain * Decay(progress) * Noise(cutoff); });
}

// The squared sine over half a turn swells from 0 to full at the middle and back.
Synth& Synth::Whoosh(float at, float length, float cutoff, float gain) {
    return Mix(at, length,
               [&](float progress) { return gain * std::pow(std::sin(progress * kTurn / 2), 2.f) * Noise(cutoff); });
}

Synth& Synth::Hiss(float cutoff, float gain) {
    for (float& sample : samples_) sample += gain * Noise(cutoff);
    return *this;
}

void Synth::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    out << "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then the samples.
    Put<uint32_t>(out, 36 + bytes);
    out << "WAVEfmt ";
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1);  // PCM
    Put<uint16_t>(out, 1);  // mono
    Put<uint32_t>(out, kRate);
    Put<uint32_t>(out, kRate * 2);
    Put<uint16_t>(out, 2);
    Put<uint16_t>(out, 16);
    out << "data";
    Put<uint32_t>(out, bytes);
    // tanh squeezes any sum of layers into -1 to 1, so the result stays within 32000 and fits 16
    // bits.
    for (const float sample : samples_) Put(out, static_cast<int16_t>(std::tanh(sample) * 32000));
    // A failed open or write leaves the stream in its error state, so this one check after the
    // last write covers them all.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

/*
 * Walks the chunks of a WAV file and works out the clip's length from the headers alone, throwing
 * if the headers run out before sample data with a known byte rate turns up.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <fstream>

namespace eng {

ClipPtr AudioClip::Load(const std::filesystem::path& file, std::string name) {
    struct Chunk {
        char id[4];
        uint32_t size;
    };
    struct WaveFormat {
        uint16_t encoding, channels;
        uint32_t sampleRate, bytesPerSecond;
    };

    std::ifstream in(file, std::ios::binary);
    in.seekg(12);  // past "RIFF", the file size and "WAVE"
    WaveFormat format{};
    for (Chunk chunk; in.read(reinterpret_cast<char*>(&chunk), sizeof chunk);) {
        // Chunks are padded to an even size: after one of 5 bytes, the next header starts 6 bytes
        // on.
        const std::streamoff next = std::streamoff(in.tellg()) + chunk.size + chunk.size % 2;
        const std::string_view id(chunk.id, sizeof chunk.id);
        if (id == "fmt ") in.read(reinterpret_cast<char*>(&format), sizeof format);
        if (id == "data" && format.bytesPerSecond > 0) {
            // 176400 bytes at 88200 bytes per second last 2 seconds.
            const float length = static_cast<float>(chunk.size) / static_cast<float>(format.bytesPerSecond);
            return std::make_shared<AudioClip>(AudioClip{std::move(name), length, file});
        }
        in.seekg(next);
    }
    throw std::runtime_error("cannot read the sound " + file.string());
}

}  // namespace eng

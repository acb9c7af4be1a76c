#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

/// A sound. Only its length is read up front; the backend loads the samples when it first plays.
struct AudioClip {
    std::string name;
    float length = 0;
    std::filesystem::path file{};

    /// Reads a WAV file's header; throws if it is not one.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, std::string name);
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng

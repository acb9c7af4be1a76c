#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

/// A screenshot read back from its file.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file);

    /// Where the screenshot of that name belongs.
    static std::filesystem::path PathFor(const std::string& name);

    /// False for a blank picture, and for one that is mostly a single colour.
    bool ShowsAScene() const;
    /// The number of pixels close to a colour.
    int Count(eng::Color color) const;
    /// The mean over all pixels, from 0 to 1.
    float Brightness() const;
    /// The same over a part of the picture, in pixels from its top left corner.
    float Brightness(const eng::Rect& area) const;

private:
    int width_ = 0;
    std::vector<glm::u8vec3> pixels_;
};

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// RGBA pixels, bottom row first. Doubles as a sprite.
struct Texture {
    using Pixel = glm::u8vec4;

    explicit Texture(glm::ivec2 pixelSize, Pixel fill = {255, 255, 255, 0})
        : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y, fill) {}
    /// Paints a square picture; `paint` gets each pixel's centre in 0..1.
    static std::shared_ptr<Texture> Paint(int side, const std::function<Color(Vec2)>& paint);

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    /// Copies another texture in, with its bottom left corner at `at`.
    void Blit(const Texture& source, glm::ivec2 at);

    glm::ivec2 size;
    std::vector<Pixel> pixels;
    /// As a sprite: the rim, in pixels, that keeps its shape while the middle stretches.
    int border = 0;
    /// Raise after changing the pixels of a texture that has been drawn.
    uint32_t revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;
using Sprite = TexturePtr;

}  // namespace eng

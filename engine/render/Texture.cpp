/*
 * Fills textures from a colour function or from another texture's pixels.
 */
#include "engine/render/Texture.h"

namespace eng {

std::shared_ptr<Texture> Texture::Paint(int side, const std::function<Color(Vec2)>& paint) {
    auto texture = std::make_shared<Texture>(glm::ivec2(side));
    // Adding 0.5 before the conversion to bytes rounds to nearest: a channel of 0.5 becomes 128.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texture->At(x, y) =
                glm::clamp(paint((Vec2(x, y) + 0.5f) / static_cast<float>(side)), 0.f, 1.f) * 255.f + 0.5f;
    return texture;
}

// Rows are copied without clipping, so the source must fit at `at`.
void Texture::Blit(const Texture& source, glm::ivec2 at) {
    for (int y = 0; y < source.size.y; ++y) std::copy_n(&source.At(0, y), source.size.x, &At(at.x, at.y + y));
    ++revision;
}

}  // namespace eng

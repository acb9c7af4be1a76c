#pragma once

#include <array>

#include "engine/render/Camera.h"

namespace eng {

/// Whether any of a box can lie in the view volume of a matrix.
bool InFrustum(const Bounds& box, const Mat4& viewProjection);

/// What a camera can see this frame: its view volume, less what the occluders hide.
class Sight {
public:
    explicit Sight(const Camera& camera);

    /// False only when none of the box can be seen.
    bool Reaches(const Bounds& box) const;
    /// The size in the world of a pixel on the box's nearest point.
    float PixelSizeAt(const Bounds& box) const;

    const Mat4 viewProjection;

private:
    static constexpr int kColumns = 129, kRows = 49;

    /// Corners are (x, y, w) in clip space, in which a point of the screen is the ray along (x, y, 1).
    void Cover(const std::array<Vec3, 4>& corners);

    const Vec3 eye_;
    const bool orthographic_;
    const float pixelSize_;
    /// One over the depth of the nearest occluder, on a coarse grid that spans the screen.
    std::array<std::array<float, kColumns>, kRows> nearness_{};
};

}  // namespace eng

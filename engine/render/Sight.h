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

    /// Leaves out what lies behind a rectangle of the screen, in pixels, that something opaque is drawn over.
    void CoverScreen(const Rect& pixels);

    /// False only when none of the box can be seen.
    bool Reaches(const Bounds& box) const;
    /// The same for something drawn over the world, which only the covered parts of the screen hide.
    bool ReachesOverWorld(const Bounds& box) const;
    /// The size in the world of a pixel on the box's nearest point.
    float PixelSizeAt(const Bounds& box) const;

    const Mat4 viewProjection;

private:
    static constexpr int kColumns = 129, kRows = 49;

    /// Corners are (x, y, w) in clip space, in which a point of the screen is the ray along (x, y, 1).
    void Cover(const std::array<Vec3, 4>& corners);
    /// Whether `seen` holds for one of the grid's points over the box, or the box reaches behind the eye.
    /// `seen` takes a row, a column and the nearness of the box's nearest point.
    template <class Seen>
    bool AnyPointOver(const Bounds& box, const Seen& seen) const;

    const Vec3 eye_;
    const bool orthographic_;
    const float pixelSize_;
    /// One over the depth of the nearest occluder, on a coarse grid that spans the screen.
    std::array<std::array<float, kColumns>, kRows> nearness_{};
    std::array<std::array<bool, kColumns>, kRows> covered_{};
};

}  // namespace eng

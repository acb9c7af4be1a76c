/*
 * Tests boxes against what one camera can see, on a coarse grid of screen points. Construction
 * projects the occluders onto the grid, keeping the nearest one's inverse depth at each point, and
 * `CoverScreen` marks points hidden by opaque screen rectangles. The two `Reaches` queries share
 * one projection of the box and differ in which grids they consult. Screen rectangles must be
 * added before the queries that should take them into account.
 */
#include "engine/render/Sight.h"

#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Occluder.h"

namespace eng {

// The matrix rows combine into the six clip planes, -w <= x, y, z <= w. The test errs towards
// true: a box outside near a corner of the volume can still pass all six planes.
bool InFrustum(const Bounds& box, const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            const Vec4 plane = rows[3] + rows[axis] * side;
            // Picks the corner farthest along the plane's normal; if even that one is outside, the
            // whole box is.
            const Vec3 farthest = box.Corner((plane.x > 0 ? 1 : 0) | (plane.y > 0 ? 2 : 0) | (plane.z > 0 ? 4 : 0));
            if (glm::dot(plane, Vec4(farthest, 1)) < 0) return false;
        }
    }
    return true;
}

// `pixelSize_` is the height of a pixel at distance 1 in a perspective view: with a projection
// scale of 2 and 1000 rows it is 2 / (2 * 1000) = 0.001. In an orthographic view it holds at any
// distance.
Sight::Sight(const Camera& camera)
    : viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      eye_(camera.transform().position()),
      orthographic_(camera.orthographic),
      pixelSize_(2 / (camera.ProjectionMatrix()[1][1] * static_cast<float>(Application::screenSize().y))) {
    // Rays through one eye point do not describe an orthographic view. Its nearness grid stays 0,
    // so only covered screen points hide anything.
    if (orthographic_) return;
    for (const Occluder* occluder : Occluder::All()) {
        const Mat4 toClip = viewProjection * occluder->transform().localToWorld();
        const auto corner = [&](float x, float y) {
            const Vec4 clip = toClip * Vec4(x, y, 0, 1);
            return Vec3(clip.x, clip.y, clip.w);
        };
        const auto [min, max] = occluder->area;
        Cover({corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)});
    }
}

void Sight::Cover(const std::array<Vec3, 4>& corners) {
    const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float offset = glm::dot(normal, corners[0]);
    if (std::abs(offset) < 1e-3f) return;  // seen edge on

    // Each edge and the eye make a plane, and a ray meets the rectangle when it is inside all four.
    std::array<Vec3, 4> edges;
    // Dividing by the offset makes the inside positive whichever way the corners wind. Corners
    // behind the eye need no clipping, because a ray inside all four planes meets the rectangle in
    // front.
    for (size_t i = 0; i < 4; ++i) edges[i] = glm::cross(corners[i], corners[(i + 1) % 4]) / offset;
    // On the rectangle's plane, the dot product of this with a ray (x, y, 1) is 1 / w, the inverse
    // depth.
    const Vec3 nearness = normal / offset;
    constexpr float kStep = 2.f / (kColumns - 1);
    for (int row = 0; row < kRows; ++row) {
        const float y = 2.f * static_cast<float>(row) / (kRows - 1) - 1;
        float left = -1, right = 1;
        for (const Vec3& edge : edges) {
            const float crossing = -(edge.y * y + edge.z) / edge.x;
            // The sign bit also tells -0 from 0. An edge parallel to the row then gives an
            // infinite crossing that either leaves the span alone or empties it.
            if (std::signbit(edge.x))
                right = std::min(right, crossing);
            else
                left = std::max(left, crossing);
        }
        if (left > right) continue;
        const int last = static_cast<int>((right + 1) / kStep);
        for (int column = static_cast<int>(std::ceil((left + 1) / kStep)); column <= last; ++column) {
            const Vec3 ray(static_cast<float>(column) * kStep - 1, y, 1);
            nearness_[row][column] = std::max(nearness_[row][column], glm::dot(nearness, ray));
        }
    }
}

void Sight::CoverScreen(const Rect& pixels) {
    constexpr Vec2 kCells(kColumns - 1, kRows - 1);
    const Vec2 screen(Application::screenSize());
    // Rounds inwards, so that only grid points within the rectangle are covered. On a screen 1280
    // wide the columns are 10 pixels apart, and pixels 15 to 47 cover columns 2 to 4.
    const glm::ivec2 first = glm::max(glm::ceil(pixels.min / screen * kCells), 0.f);
    const glm::ivec2 last = glm::min(glm::floor(pixels.max / screen * kCells), kCells);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column) covered_[row][column] = true;
}

template <class Seen>
bool Sight::AnyPointOver(const Bounds& box, const Seen& seen) const {
    if (!InFrustum(box, viewProjection)) return false;
    Bounds screen;
    for (int i = 0; i < 8; ++i) {
        const Vec4 clip = viewProjection * Vec4(box.Corner(i), 1);
        // A corner this close to the eye or behind it has no usable projection, so the box counts
        // as seen.
        if (clip.w < 0.01f) return true;
        screen.Add(Vec3(clip.x, clip.y, 1) / clip.w);
    }
    const Vec2 cells(kColumns - 1, kRows - 1);
    // Rounds outwards, so even a box smaller than a cell is tested at the points around it.
    const glm::ivec2 first = glm::floor(glm::clamp(Vec2(screen.min) / 2.f + 0.5f, 0.f, 1.f) * cells);
    const glm::ivec2 last = glm::ceil(glm::clamp(Vec2(screen.max) / 2.f + 0.5f, 0.f, 1.f) * cells);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            if (seen(row, column, screen.max.z)) return true;
    return false;
}

bool Sight::Reaches(const Bounds& box) const {
    return AnyPointOver(box, [this](int row, int column, float nearness) {
        // The 1% margin keeps a box at an occluder's own depth visible: behind one at depth 10, a
        // box at 10.05 still shows and one at 10.2 does not.
        return !covered_[row][column] && nearness_[row][column] <= nearness * 1.01f;
    });
}

bool Sight::ReachesOverWorld(const Bounds& box) const {
    return AnyPointOver(box, [this](int row, int column, float) { return !covered_[row][column]; });
}

// Clamping the eye into the box gives the box's nearest point; with the eye inside, the distance
// and the result are 0.
float Sight::PixelSizeAt(const Bounds& box) const {
    return orthographic_ ? pixelSize_ : pixelSize_ * glm::distance(eye_, glm::clamp(eye_, box.min, box.max));
}

}  // namespace eng

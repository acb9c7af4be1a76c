#pragma once

#include "engine/render/Renderer.h"

namespace eng {

/// A ribbon through world points that always faces the camera.
class LineRenderer final : public Renderer {
public:
    LineRenderer(float lineWidth, Color color)
        : Renderer(MakeMaterial({.color = color, .unlit = true, .transparent = true})), width(lineWidth) {}

    MeshPtr Geometry(const View& view) override;
    Mat4 ModelMatrix() const override { return Mat4(1); }

    std::vector<Vec3> positions;
    float width;
    /// Multiplied into its colour, from the first point to the last.
    Color startColor = kWhite, endColor = kWhite;

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace eng

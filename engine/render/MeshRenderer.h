#pragma once

#include "engine/render/Renderer.h"

namespace eng {

/// Draws a mesh at its object.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(MeshPtr shape, MaterialPtr shared = nullptr)
        : Renderer(std::move(shared)), mesh(std::move(shape)) {}

    /// In the world.
    Bounds bounds() const { return mesh->bounds.Transformed(ModelMatrix()); }
    MeshPtr Geometry(const View&) override { return mesh; }

    MeshPtr mesh;
};

}  // namespace eng

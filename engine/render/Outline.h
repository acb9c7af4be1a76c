#pragma once

#include "engine/render/MeshRenderer.h"

namespace eng {

/// While enabled, draws a coloured rim around the mesh on the same object.
class Outline final : public Renderer {
public:
    explicit Outline(Color color, float rimWidth = 0.02f)
        : Renderer(MakeMaterial({.color = color, .unlit = true})), width_(rimWidth) {
        castShadows = false;
    }

    MeshPtr Geometry(const View& view) override;

private:
    float width_;
    MeshPtr hull_;
};

}  // namespace eng

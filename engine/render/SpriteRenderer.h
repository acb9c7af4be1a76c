#pragma once

#include "engine/render/MeshRenderer.h"

namespace eng {

/// A see-through picture in its object's xy plane, seen from -z.
class SpriteRenderer final : public MeshRenderer {
public:
    SpriteRenderer(Sprite sprite, Vec2 size, Color tint = kWhite)
        : MeshRenderer(
              Sheet(size / 2.f),
              MakeMaterial({.color = tint, .texture = std::move(sprite), .unlit = true, .transparent = true})) {}

    Color& color() { return sharedMaterial->color; }

private:
    static MeshPtr Sheet(Vec2 half) {
        auto sheet = std::make_shared<Mesh>();
        sheet->AddQuad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, kWhite);
        return sheet;
    }
};

}  // namespace eng

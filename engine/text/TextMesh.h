#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace eng {

/// One centred line of lettering in the world, in its object's xy plane and read from -z.
class TextMesh final : public Renderer {
public:
    TextMesh(std::string line, float lineHeight, Color color);

    MeshPtr Geometry(const View& view) override;

    std::string text;
    /// A wider line is drawn smaller.
    float maxWidth = std::numeric_limits<float>::max();

private:
    float height_;
    std::string drawn_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace eng

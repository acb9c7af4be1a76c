#pragma once

#include <map>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

/// How a surface looks. Its colour multiplies the texture and the mesh's own colours.
struct Material {
    Color color = kWhite;
    TexturePtr texture{};
    /// Added to the surface while `emission` is on.
    Color emissionColor{0, 0, 0, 1};
    bool emission = false;
    bool unlit = false;
    bool transparent = false;
    /// Named values for a special shader, such as the sky's.
    std::map<std::string, float> floats{};
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace eng

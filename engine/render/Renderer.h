#pragma once

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class Font;

/// What a renderer may need to make its geometry.
struct View {
    Vec3 position, right, up;
    Font& font;
};

/// Base of everything drawn in the world.
class Renderer : public Listed<Renderer> {
public:
    /// A copy of the material that is this renderer's alone, made on first use.
    Material& material();

    /// What to draw this frame, if anything.
    virtual MeshPtr Geometry(const View& view) = 0;
    /// Places the geometry in the world.
    virtual Mat4 ModelMatrix() const;

    MaterialPtr sharedMaterial;
    bool castShadows = true;
    /// Drawn over the rest of the world, so what the player holds never sinks into it.
    bool overlay = false;

protected:
    /// Without a material, the mesh's own colours are drawn lit.
    explicit Renderer(MaterialPtr shared) : sharedMaterial(shared ? std::move(shared) : MakeMaterial()) {}

private:
    MaterialPtr ownMaterial_;
};

}  // namespace eng

/*
 * Hands out a renderer's private material, copied from the shared one when first asked for, and
 * its default placement.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"

namespace eng {

Material& Renderer::material() {
    // Assigning another `sharedMaterial` later makes the pointers differ again, so the next call
    // copies the new one.
    if (sharedMaterial != ownMaterial_) sharedMaterial = ownMaterial_ = MakeMaterial(*sharedMaterial);
    return *sharedMaterial;
}

Mat4 Renderer::ModelMatrix() const {
    return transform().localToWorld();
}

}  // namespace eng

#pragma once

#include "engine/render/MeshRenderer.h"

namespace eng {

/// Draws a mesh deformed by its blend shapes.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    /// Weights run from 0 to 100; a shape the mesh does not have is ignored.
    void SetBlendShapeWeight(int shape, float weight);
    float GetBlendShapeWeight(int shape) const {
        return shape >= 0 && shape < std::ssize(weights_) ? weights_[shape] : 0;
    }

    MeshPtr Geometry(const View& view) override;

private:
    std::vector<float> weights_;
    std::shared_ptr<Mesh> deformed_;
    bool stale_ = false;
};

}  // namespace eng

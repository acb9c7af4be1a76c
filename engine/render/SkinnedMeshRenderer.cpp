/*
 * Blends shape offsets into a private copy of the mesh, rebuilt in `Geometry` only after a weight
 * has changed. Until a weight is set, the shared mesh itself is drawn.
 */
#include "engine/render/SkinnedMeshRenderer.h"

namespace eng {

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    // Must precede the range check, which relies on one weight per shape.
    weights_.resize(mesh->blendShapes.size());
    if (shape < 0 || shape >= std::ssize(weights_)) return;
    weights_[shape] = weight;
    stale_ = true;
}

MeshPtr SkinnedMeshRenderer::Geometry(const View&) {
    if (std::exchange(stale_, false)) {
        if (!deformed_) deformed_ = std::make_shared<Mesh>(*mesh);
        // Starts again from the undeformed vertices, or offsets would pile up with each rebuild. A
        // weight of 50 adds half an offset.
        deformed_->vertices = mesh->vertices;
        for (size_t shape = 0; shape < weights_.size(); ++shape)
            for (size_t i = 0; i < mesh->blendShapes[shape].size(); ++i)
                deformed_->vertices[i].position += mesh->blendShapes[shape][i] * (weights_[shape] / 100);
        for (const Vertex& vertex : deformed_->vertices) deformed_->bounds.Add(vertex.position);
        ++deformed_->revision;
    }
    return deformed_ ? deformed_ : mesh;
}

}  // namespace eng

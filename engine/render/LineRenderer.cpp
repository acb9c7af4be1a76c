#include "engine/render/LineRenderer.h"

namespace eng {

MeshPtr LineRenderer::Geometry(const View& view) {
    mesh_->Clear();
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 a = positions[i - 1], b = positions[i];
        const Vec3 side = Normalized(glm::cross(b - a, a - view.position)) * (width / 2);
        mesh_->AddQuad(a - side, b - side, b + side, a + side, kWhite);
    }
    return mesh_;
}

}  // namespace eng

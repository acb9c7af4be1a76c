/*
 * Rebuilds a ribbon on each call, one quad per pair of neighbouring points, turned towards the
 * view's position.
 */
#include "engine/render/LineRenderer.h"

namespace eng {

MeshPtr LineRenderer::Geometry(const View& view) {
    const auto colorAt = [this](size_t point) {
        return Lerp(startColor, endColor, static_cast<float>(point) / static_cast<float>(positions.size() - 1));
    };
    mesh_->Clear();
    for (size_t i = 1; i < positions.size(); ++i) {
        const Vec3 a = positions[i - 1], b = positions[i];
        const Vec3 side = Normalized(glm::cross(b - a, a - view.position)) * (width / 2);
        mesh_->AddQuad(a - side, b - side, b + side, a + side, colorAt(i - 1));
        // AddQuad gave all four corners the colour at a; its second and third corners lie at b.
        mesh_->vertices.end()[-3].color = mesh_->vertices.end()[-2].color = colorAt(i);
    }
    return mesh_;
}

}  // namespace eng

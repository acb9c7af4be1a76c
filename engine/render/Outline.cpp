#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"

namespace eng {

MeshPtr Outline::Geometry(const View&) {
    if (hull_) return hull_;
    const auto* outlined = gameObject().GetComponent<MeshRenderer>();
    if (!outlined) return nullptr;
    // A swollen copy turned inside out shows only where it sticks out behind the original.
    auto hull = std::make_shared<Mesh>(*outlined->mesh);
    for (Vertex& vertex : hull->vertices) {
        vertex.position += vertex.normal * width_;
        vertex.color = kWhite;
        hull->bounds.Add(vertex.position);
    }
    std::ranges::reverse(hull->indices);
    hull->sheets.clear();
    return hull_ = hull;
}

}  // namespace eng

/*
 * Appends flat quads to a mesh and empties it for reuse, growing the bounds with the vertices.
 */
#include "engine/render/Mesh.h"

namespace eng {

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, const Rect& uv) {
    const auto first = static_cast<uint32_t>(vertices.size());
    // Diagonals still give a normal when two neighbouring corners coincide.
    const Vec3 normal = Normalized(glm::cross(Normalized(c - a), Normalized(d - b)));
    vertices.push_back({a, normal, uv.min, color});
    vertices.push_back({b, normal, {uv.min.x, uv.max.y}, color});
    vertices.push_back({c, normal, uv.max, color});
    vertices.push_back({d, normal, {uv.max.x, uv.min.y}, color});
    for (const Vec3& corner : {a, b, c, d}) bounds.Add(corner);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    sheets.clear();
    bounds = {};
    // AddQuad leaves the revision alone, so this is what marks a refilled mesh as changed.
    ++revision;
}

}  // namespace eng

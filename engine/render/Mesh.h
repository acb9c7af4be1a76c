#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Vertex {
    Vec3 position, normal;
    Vec2 uv;
    Color color;
};

/// Triangles, clockwise seen from the front.
struct Mesh {
    /// A grid of vertices, row by row, and where its triangles start. Seen from afar it can do without some lines.
    struct Sheet {
        uint32_t firstVertex, firstIndex;
        int columns, rows;
    };

    /// Adds a flat quad from its corners in order: bottom left, top left, top right, bottom right.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// Empties the mesh for another frame's geometry.
    void Clear();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Sheet> sheets;
    Bounds bounds;
    /// Per shape, where it moves each vertex at full weight.
    std::vector<std::vector<Vec3>> blendShapes;
    /// Raise after changing a mesh that has been drawn.
    uint32_t revision = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace eng

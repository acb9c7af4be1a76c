#pragma once

#include <functional>

#include "engine/render/Mesh.h"

namespace eng {

/// Composes coloured primitives into one mesh, which is one draw call.
class MeshBuilder {
public:
    /// Places the primitives that follow, until the next call.
    MeshBuilder& At(Vec3 position = {}, Vec3 eulerAngles = {});

    MeshBuilder& Box(Vec3 center, Vec3 size, Color color);
    MeshBuilder& RoundedBox(Vec3 center, Vec3 size, float radius, Color color);
    MeshBuilder& Ellipsoid(Vec3 center, Vec3 radii, Color color);
    MeshBuilder& Sphere(Vec3 center, float radius, Color color) { return Ellipsoid(center, Vec3(radius), color); }
    /// A capped cone between two points.
    MeshBuilder& Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color);
    MeshBuilder& Cylinder(Vec3 from, Vec3 to, float radius, Color color) {
        return Cone(from, to, radius, radius, color);
    }
    /// Two spheres and the skin between them.
    MeshBuilder& Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color);
    /// Corners as for Mesh::AddQuad.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// A sheet of `columns` by `rows` vertices; rows run upwards and columns to the right, seen from the front.
    MeshBuilder& Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

    /// Adds a blend shape over the vertices so far: `offset` says where each goes at full weight.
    MeshBuilder& BlendShape(const std::function<Vec3(const Vertex&)>& offset);
    /// Hands the mesh over and starts an empty one.
    MeshPtr Build();

private:
    struct Ring {
        float radius, height;
        Vec2 normal;  // outwards, along the axis
    };

    MeshBuilder& Lathe(Vec3 from, Vec3 to, const std::vector<Ring>& rings, Color color);
    Vec3 Place(Vec3 point) const { return origin_ + rotation_ * point; }

    Mesh mesh_;
    Vec3 origin_{0};
    Quat rotation_{1, 0, 0, 0};
};

}  // namespace eng

/*
 * Builds shapes into one mesh, placing every vertex with the origin and rotation last set by At.
 * Ellipsoid and RoundedBox describe a sheet of vertices to Grid; Cone and Capsule list the rings
 * of a profile, which Lathe spins round an axis and passes to Grid. Box adds separate quads.
 * Shapes pile up in mesh_ until Build hands it over and starts again.
 */
#include "engine/render/MeshBuilder.h"

#include <utility>

namespace eng {
namespace {

// Small things get fewer sides: vertices are what a software renderer pays for.
int SidesFor(float radius) {
    // Each count divides by four, which lets Ellipsoid halve it and Capsule quarter it without a
    // remainder.
    return radius < 0.025f ? 8 : radius < 0.1f ? 12 : 20;
}

float Part(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

Vec3 OnSphere(float around, float above) {
    return {std::cos(around) * std::cos(above), std::sin(above), std::sin(around) * std::cos(above)};
}

}  // namespace

MeshBuilder& MeshBuilder::At(Vec3 position, Vec3 eulerAngles) {
    origin_ = position;
    rotation_ = Euler(eulerAngles);
    return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 center, Vec3 size, Color color) {
    static constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0},
                                         {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    const Bounds box{center - size / 2.f, center + size / 2.f};
    for (const auto& face : kFaces)
        Quad(box.Corner(face[0]), box.Corner(face[1]), box.Corner(face[2]), box.Corner(face[3]), color);
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(Vec3 center, Vec3 size, float radius, Color color) {
    // A sphere cut into eighths and pulled apart; the doubled seams become the flat sides.
    const int steps = radius < 0.05f ? 2 : 3;
    // A quarter turn has one more column than steps, as its last angle repeats at the start of the
    // next. Two steps give 3 per quarter, so 13 columns, one of them to close the seam, and 8
    // rows, with a pole at each end.
    const int quarter = steps + 1;
    // Size 1 and radius 0.1 leave 0.4 here; the normal times the radius adds the 0.1 back.
    const Vec3 inner = glm::max(size / 2.f - radius, 0.f);
    return Grid(4 * quarter + 1, 2 * quarter + 2, [&](int column, int row) {
        column %= 4 * quarter;
        const int side = column / quarter;
        const bool pole = row == 0 || row == 2 * quarter + 1;
        // Pole rows take the normal of the ring beside them but sit on the axis, which closes the
        // flat top and bottom.
        const int ring = std::clamp(row - 1, 0, 2 * quarter - 1);
        const int half = ring / quarter;
        const Vec3 normal = OnSphere((static_cast<float>(side) + Part(column % quarter, steps)) * kPi / 2,
                                     (static_cast<float>(half - 1) + Part(ring % quarter, steps)) * kPi / 2);
        const Vec3 corner(pole ? 0 : side == 0 || side == 3 ? 1 : -1, half ? 1 : -1, pole ? 0 : side < 2 ? 1 : -1);
        return Vertex{center + corner * inner + normal * radius, normal, {}, color};
    });
}

MeshBuilder& MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, Color color) {
    const int sides = SidesFor(std::max({radii.x, radii.y, radii.z}));
    return Grid(sides + 1, sides / 2 + 1, [&](int column, int row) {
        const Vec3 unit = OnSphere(Part(column, sides) * 2 * kPi, (Part(row, sides / 2) - 0.5f) * kPi);
        // Dividing by the radii keeps normals square to the stretched surface; no radius may be
        // zero.
        return Vertex{center + unit * radii, glm::normalize(unit / radii), {}, color};
    });
}

MeshBuilder& MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color) {
    const float length = glm::distance(from, to);
    // Square to the slope: radii 3 and 0 over length 4 give (0.8, 0.6).
    const Vec2 side = glm::normalize(Vec2{length, fromRadius - toRadius});
    // Rings are doubled at the rims so that caps and side keep separate normals.
    return Lathe(from, to,
                 {{0, 0, {0, -1}},
                  {fromRadius, 0, {0, -1}},
                  {fromRadius, 0, side},
                  {toRadius, length, side},
                  {toRadius, length, {0, 1}},
                  {0, length, {0, 1}}},
                 color);
}

MeshBuilder& MeshBuilder::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color) {
    const int steps = SidesFor(std::max(fromRadius, toRadius)) / 4;
    std::vector<Ring> rings;
    for (const int end : {0, 1}) {
        const float radius = end ? toRadius : fromRadius;
        for (int i = 0; i <= steps; ++i) {
            // The first end runs from -90 to 0 degrees and the second from 0 to 90; the skin joins
            // their two rings at 0.
            const Vec2 normal(OnSphere(0, (static_cast<float>(end - 1) + Part(i, steps)) * kPi / 2));
            rings.push_back({normal.x * radius, normal.y * radius + (end ? glm::distance(from, to) : 0), normal});
        }
    }
    return Lathe(from, to, rings, color);
}

MeshBuilder& MeshBuilder::Lathe(Vec3 from, Vec3 to, const std::vector<Ring>& rings, Color color) {
    const Quat tilt = FromToRotation(kUp, to - from);
    const int sides = SidesFor(std::ranges::max(rings, {}, &Ring::radius).radius);
    return Grid(sides + 1, static_cast<int>(rings.size()), [&](int column, int row) {
        const Ring& ring = rings[row];
        const Vec3 out = OnSphere(Part(column, sides) * 2 * kPi, 0);
        return Vertex{from + tilt * (out * ring.radius + kUp * ring.height),
                      tilt * (out * ring.normal.x + kUp * ring.normal.y),
                      {},
                      color};
    });
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, const Rect& uv) {
    mesh_.AddQuad(Place(a), Place(b), Place(c), Place(d), color, uv);
    return *this;
}

MeshBuilder& MeshBuilder::Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    mesh_.sheets.push_back(
        {static_cast<uint32_t>(mesh_.vertices.size()), static_cast<uint32_t>(mesh_.indices.size()), columns, rows});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Vertex& vertex = mesh_.vertices.emplace_back(vertexAt(column, row));
            vertex.position = Place(vertex.position);
            vertex.normal = rotation_ * vertex.normal;
            mesh_.bounds.Add(vertex.position);
            if (row == 0 || column == 0) continue;
            const auto topRight = static_cast<uint32_t>(mesh_.vertices.size() - 1);
            // The vertex just added is the top right of a cell. In a first sheet of 3 columns,
            // vertex 4 gives the triangles 0, 3, 4 and 0, 4, 1.
            const uint32_t bottomRight = topRight - columns;
            mesh_.indices.insert(mesh_.indices.end(),
                                 {bottomRight - 1, topRight - 1, topRight, bottomRight - 1, topRight, bottomRight});
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::BlendShape(const std::function<Vec3(const Vertex&)>& offset) {
    auto& shape = mesh_.blendShapes.emplace_back();
    // The callback sees vertices already placed, and its result is stored without being rotated.
    for (const Vertex& vertex : mesh_.vertices) shape.push_back(offset(vertex));
    return *this;
}

MeshPtr MeshBuilder::Build() {
    // Without this the next mesh would start at the last placement.
    At();
    return std::make_shared<Mesh>(std::exchange(mesh_, {}));
}

}  // namespace eng

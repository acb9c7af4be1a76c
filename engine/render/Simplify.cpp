#include "engine/render/Simplify.h"

namespace eng {
namespace {

// What a wrong normal counts for, per unit of the length over which it is smeared.
constexpr float kShadingWeight = 0.1f;

/// Whether the edge from `a` to `b` can stand in for `between`.
bool Covers(const Vertex& a, const Vertex& b, const Vertex& between, float tolerance) {
    const Vec3 edge = b.position - a.position;
    const float t = Clamp01(glm::dot(between.position - a.position, edge) / (glm::dot(edge, edge) + 1e-12f));
    const float shading = glm::distance(between.normal, Lerp(a.normal, b.normal, t)) * glm::length(edge);
    return glm::distance(between.position, a.position + edge * t) <= tolerance &&
           shading * kShadingWeight <= tolerance && glm::distance(between.color, Lerp(a.color, b.color, t)) < 0.02f &&
           glm::distance(between.uv, Lerp(a.uv, b.uv, t)) < 0.01f;
}

/// A sheet's columns or rows: how many there are, and how many vertices lie from one to the next.
struct Lines {
    int count, stride;
};

/// The offsets of the lines that are needed.
std::vector<uint32_t> Needed(const Vertex* sheet, Lines lines, Lines across, int longestStep, float tolerance) {
    const auto bridges = [&](int from, int to) {
        for (int i = 0; i < across.count; ++i) {
            const auto at = [&](int line) -> const Vertex& { return sheet[line * lines.stride + i * across.stride]; };
            for (int line = from + 1; line < to; ++line)
                if (!Covers(at(from), at(to), at(line), tolerance)) return false;
        }
        return true;
    };
    std::vector<uint32_t> kept{0};
    for (int from = 0, to = 1; to < lines.count; from = to++) {
        while (to + 1 < lines.count && to - from < longestStep && bridges(from, to + 1)) ++to;
        kept.push_back(to * lines.stride);
    }
    return kept;
}

}  // namespace

std::vector<uint32_t> Simplify(const Mesh& mesh, float tolerance) {
    std::vector<uint32_t> indices;
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 corner = mesh.vertices[a].position;
        const Vec3 area = glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
        if (glm::dot(area, area) > 1e-16f) indices.insert(indices.end(), {a, b, c});
    };
    auto copied = mesh.indices.begin();
    for (const Mesh::Sheet& sheet : mesh.sheets) {
        indices.insert(indices.end(), copied, mesh.indices.begin() + sheet.firstIndex);
        copied = mesh.indices.begin() + sheet.firstIndex + 6 * (sheet.columns - 1) * (sheet.rows - 1);

        const Vertex* vertices = &mesh.vertices[sheet.firstVertex];
        const Lines columns{sheet.columns, 1}, rows{sheet.rows, sheet.columns};
        // The thinnest rod keeps three sides.
        const auto x = Needed(vertices, columns, rows, sheet.columns / 3, tolerance);
        const auto y = Needed(vertices, rows, columns, sheet.rows, tolerance);
        for (size_t row = 1; row < y.size(); ++row) {
            const uint32_t bottom = sheet.firstVertex + y[row - 1], top = sheet.firstVertex + y[row];
            for (size_t i = 1; i < x.size(); ++i) {
                add(bottom + x[i - 1], top + x[i - 1], top + x[i]);
                add(bottom + x[i - 1], top + x[i], bottom + x[i]);
            }
        }
    }
    indices.insert(indices.end(), copied, mesh.indices.end());
    return indices;
}

}  // namespace eng

#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace eng {

/// Where characters can walk: baked by Recast, searched by Detour.
class NavMesh : public Service<NavMesh> {
public:
    static constexpr float agentRadius = 0.25f;
    static constexpr float agentHeight = 1.7f;

    /// A way over the mesh.
    struct Path {
        /// Where it starts, then its corners; empty when an end is nowhere near the mesh.
        std::vector<Vec3> corners;
        /// False when it ends short of a goal that it cannot reach.
        bool complete = false;
    };

    NavMesh();

    /// Replaces the mesh with one baked from triangles (three corners each).
    void Bake(const std::vector<Vec3>& triangles);
    /// Grows with every bake, so that walkers know to look for their way again.
    static uint64_t revision() { return Get().revision_; }
    /// The closest walkable point, if there is one nearby.
    static std::optional<Vec3> Sample(Vec3 point);
    /// The corners of the way between the walkable points closest to the two ends, both included. It stops as near
    /// as it can get to a goal it cannot reach, and is empty when an end is nowhere near the mesh.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to) { return FindRoute(from, to).corners; }
    /// The same, and whether it reaches the goal.
    static Path FindRoute(Vec3 from, Vec3 to);

private:
    /// The closest polygon (0 for none); moves `point` onto it.
    uint32_t Snap(Vec3& point) const;

    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh_;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query_;
    uint64_t revision_ = 0;
};

}  // namespace eng

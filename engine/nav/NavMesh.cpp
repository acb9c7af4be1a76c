/*
 * Bakes triangles into a walkable mesh and finds routes over it. Bake runs them through Recast's
 * stages, each fed by the one before, and packs the polygons for Detour. Sample and FindRoute
 * first use Snap to move their points onto the mesh; without a baked mesh there is no query_, and
 * they return nothing.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <numeric>
#include <stdexcept>

namespace eng {
namespace {

constexpr float kCellSize = 0.125f;
constexpr float kCellHeight = 0.01f;
constexpr float kMaxClimb = 0.08f;
constexpr float kMaxSlope = 40;
// Patches smaller than this many cells (table tops, seats) are not floor.
constexpr int kMinRegionCells = 400;
constexpr int kCornersPerPolygon = 6;
constexpr int kMaxPath = 256;
const Vec3 kSnapReach{4, 2, 4};

// Ties a Recast object to its release function, so it is also freed when a later Require throws.
template <class T>
auto Owned(T* object, void (*release)(T*)) {
    return std::unique_ptr<T, void (*)(T*)>(object, release);
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("could not bake the navigation mesh");
}

// Needs at least one triangle, since it takes the address of the first corner; Bake returns early
// on an empty list.
auto BakePolygons(const std::vector<Vec3>& triangles) {
    Bounds bounds;
    for (const Vec3& corner : triangles) bounds.Add(corner);
    // A single flat floor would otherwise give bounds without any height.
    bounds.max.y += 1;
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCellSize, &width, &depth);
    const int height = static_cast<int>(NavMesh::agentHeight / kCellHeight);
    const int climb = static_cast<int>(kMaxClimb / kCellHeight);
    const int cornerCount = static_cast<int>(triangles.size());

    rcContext context(false);
    const auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, kCellSize, kCellHeight));
    // Corners are not shared between triangles, so the indices simply count 0, 1, 2 and so on.
    std::vector<int> indices(cornerCount);
    std::iota(indices.begin(), indices.end(), 0);
    // Starts as zero, which Recast reads as not walkable; only triangles within the slope limit
    // are marked below.
    std::vector<unsigned char> areas(cornerCount / 3);
    rcMarkWalkableTriangles(&context, kMaxSlope, &triangles[0].x, cornerCount, indices.data(), cornerCount / 3,
                            areas.data());
    Require(rcRasterizeTriangles(&context, &triangles[0].x, areas.data(), cornerCount / 3, *field, climb));
    rcFilterWalkableLowHeightSpans(&context, height, *field);

    const auto compact = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, height, climb, *field, *compact));
    // Takes 0.25 / 0.125 = 2 cells off every edge, so a route for the agent's center leaves room
    // for its radius.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(NavMesh::agentRadius / kCellSize)), *compact));
    // rcBuildRegions grows its regions from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, *compact));
    Require(rcBuildRegions(&context, *compact, 0, kMinRegionCells, kMinRegionCells));

    const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *compact, 1.f, static_cast<int>(3 / kCellSize), *contours));
    auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, *polygons));
    return polygons;
}

}  // namespace

NavMesh::NavMesh() : mesh_(nullptr, dtFreeNavMesh), query_(nullptr, dtFreeNavMeshQuery) {}

void NavMesh::Bake(const std::vector<Vec3>& triangles) {
    ++revision_;
    // The query points into the mesh, so it goes first. The revision has already grown, so agents
    // look for a new route even when the bake leaves no mesh.
    query_.reset();
    mesh_.reset();
    if (triangles.empty()) return;
    const auto polygons = BakePolygons(triangles);
    if (polygons->npolys == 0) return;
    // The default query filter accepts only polygons with some flag set; left at zero, none would
    // be found.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.walkableHeight = agentHeight;
    params.walkableRadius = agentRadius;
    params.walkableClimb = kMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size));

    mesh_.reset(dtAllocNavMesh());
    // DT_TILE_FREE_DATA hands `data` to the mesh, which frees it, so it must not be freed here as
    // well.
    Require(dtStatusSucceed(mesh_->init(data, size, DT_TILE_FREE_DATA)));
    query_.reset(dtAllocNavMeshQuery());
    Require(dtStatusSucceed(query_->init(mesh_.get(), 2048)));
}

uint32_t NavMesh::Snap(Vec3& point) const {
    if (!query_) return 0;
    const dtQueryFilter filter;
    dtPolyRef polygon = 0;
    // A copy, because `point` also receives the result of the search.
    const Vec3 wanted = point;
    query_->findNearestPoly(&wanted.x, &kSnapReach.x, &filter, &polygon, &point.x);
    return polygon;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point) {
    return Get().Snap(point) ? std::optional(point) : std::nullopt;
}

NavMesh::Path NavMesh::FindRoute(Vec3 from, Vec3 to) {
    const NavMesh& self = Get();
    const dtPolyRef first = self.Snap(from);
    const dtPolyRef last = self.Snap(to);
    if (!first || !last) return {};

    const dtQueryFilter filter;
    dtPolyRef polygons[kMaxPath];
    int count = 0;
    const dtStatus status = self.query_->findPath(first, last, &from.x, &to.x, &filter, polygons, &count, kMaxPath);
    if (count == 0) return {};
    // When the goal is cut off or the way exceeds 256 polygons, the last polygon is not the goal's
    // and the route counts as incomplete.
    Path path{std::vector<Vec3>(kMaxPath), polygons[count - 1] == last && !dtStatusDetail(status, DT_PARTIAL_RESULT)};
    // Writes the corners straight into the vector as packed floats. `count` goes in as the number
    // of polygons and comes back as the number of corners, to which the vector is then cut.
    self.query_->findStraightPath(&from.x, &to.x, polygons, count, &path.corners[0].x, nullptr, nullptr, &count,
                                  kMaxPath);
    path.corners.resize(count);
    return path;
}

}  // namespace eng

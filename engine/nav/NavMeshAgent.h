#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Walks its object over the navigation mesh. Setting the transform warps it; agents do not avoid each other.
class NavMeshAgent final : public Listed<NavMeshAgent> {
public:
    /// The path is found in the next frame; a point off the mesh snaps to it.
    void SetDestination(Vec3 destination);
    bool pathPending() const { return pathPending_; }
    /// The length of the way still to go; infinite while the path is pending or when there is no way at all.
    float remainingDistance() const;
    /// Whether the way found leads all the way to the destination. False while it is pending or when there is none.
    bool pathComplete() const { return !pathPending_ && complete_; }
    /// Whether there is a way at all, if only part of the way there.
    bool hasPath() const { return !pathPending_ && !path_.empty(); }

    static void StepAll();
    /// Disabling drops the destination.
    void OnDisable() override;

    float speed = 3.5f;
    float angularSpeed = 540;
    float stoppingDistance = 0.05f;
    /// Stands still but keeps its destination.
    bool isStopped = false;

private:
    void Step(float dt);

    std::optional<Vec3> destination_;
    std::vector<Vec3> path_;  // where it is, then the corners ahead
    bool complete_ = false;
    bool pathPending_ = false;
    uint64_t meshRevision_ = 0;
    uint64_t requestedInFrame_ = 0;
    Vec3 lastPosition_{0};
};

}  // namespace eng

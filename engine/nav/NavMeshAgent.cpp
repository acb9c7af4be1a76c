/*
 * Moves agents along routes from NavMesh, one step per call of StepAll. SetDestination only
 * records the goal; Step finds the route from the next frame on, and again after a rebake or an
 * outside move. path_[0] is where the agent stands, and corners it has passed are dropped.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace eng {

void NavMeshAgent::SetDestination(Vec3 destination) {
    destination_ = destination;
    pathPending_ = true;
    requestedInFrame_ = Time::frameCount();
}

float NavMeshAgent::remainingDistance() const {
    if (!destination_) return 0;
    // Infinity keeps an agent that has no route yet, or found none, from looking as if it had
    // arrived.
    if (pathPending_ || path_.empty()) return std::numeric_limits<float>::infinity();
    float distance = 0;
    for (size_t i = 1; i < path_.size(); ++i) distance += glm::distance(path_[i - 1], path_[i]);
    return distance;
}

void NavMeshAgent::OnDisable() {
    Listed::OnDisable();
    destination_.reset();
    pathPending_ = false;
}

void NavMeshAgent::StepAll() {
    for (NavMeshAgent* agent : All()) agent->Step(Time::deltaTime());
}

void NavMeshAgent::Step(float dt) {
    if (!destination_ || requestedInFrame_ == Time::frameCount()) return;
    // lastPosition_ is read back from the transform after each move, so any difference means that
    // something else moved the agent.
    const bool warped = !isStopped && transform().position() != lastPosition_;
    const bool rebaked = meshRevision_ != NavMesh::revision();
    if (std::exchange(pathPending_, false) || warped || rebaked) {
        lastPosition_ = transform().position();
        meshRevision_ = NavMesh::revision();
        NavMesh::Path found = NavMesh::FindRoute(lastPosition_, *destination_);
        path_ = std::move(found.corners);
        complete_ = found.complete;
    }
    if (isStopped || dt <= 0 || path_.size() < 2 || remainingDistance() <= stoppingDistance) return;

    const Vec3 from = path_[0];
    // With a budget of 0.3 and legs of 0.1 and 0.5, the first leg is used up and the remaining 0.2
    // covers 0.4 of the second.
    for (float budget = speed * dt; path_.size() > 1;) {
        const float leg = glm::distance(path_[0], path_[1]);
        if (leg > budget) {
            path_[0] = glm::mix(path_[0], path_[1], budget / leg);
            break;
        }
        budget -= leg;
        path_.erase(path_.begin());
    }
    transform().SetPosition(path_[0]);
    lastPosition_ = transform().position();

    const float yaw = transform().eulerAngles().y;
    const float heading = glm::degrees(std::atan2(path_[0].x - from.x, path_[0].z - from.z));
    // The remainder picks the shorter turn: from 350 to 10 degrees it is 20, not -340.
    transform().SetRotation(
        Euler(0, MoveTowards(yaw, yaw + std::remainder(heading - yaw, 360.f), angularSpeed * dt), 0));
}

}  // namespace eng

#pragma once

#include <memory>
#include <optional>

#include "engine/core/Service.h"
#include "engine/physics/Collider.h"

namespace eng {

/// Bit n stands for the objects on layer n.
using LayerMask = uint32_t;
constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOf(kIgnoreRaycastLayer);

struct RaycastHit {
    Collider* collider;
    Vec3 point, normal;
    float distance;
};

/// The physics world, over Bullet.
class Physics : public Service<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest collider on the ray, triggers included. One that the ray starts inside is not hit.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask = kDefaultRaycastLayers);

    /// Moves the rigid bodies, then fires the trigger callbacks.
    void Step(float dt);
    /// The solid colliders of static objects, three corners per triangle; round shapes count as their boxes.
    std::vector<Vec3> StaticTriangles();
    /// Grows whenever a solid collider of a static object appears, moves or goes.
    uint64_t staticRevision() const;

    /// The first solid that `collider`'s shape runs into when its centre follows the ray.
    std::optional<RaycastHit> Sweep(const Collider& collider, const Ray& ray, float distance, LayerMask mask);
    /// The move that takes `collider` out of the solids it overlaps.
    Vec3 Separation(const Collider& collider, LayerMask mask);

    /// Notes that a collider appeared, moved or changed; its body catches up before the next query or step.
    void Touch(Collider& collider);
    void Remove(Collider& collider);

private:
    struct Impl;

    void StepRigidBodies(float dt);
    void ReportTriggers();

    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

/*
 * Keeps the physics world told of a collider: enabling or moving it touches its body, disabling
 * removes it, and moves while disabled are ignored.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

Vec3 Collider::worldCenter() const {
    return transform().TransformPoint(shape_.center);
}

void Collider::OnEnable() {
    transform().Watch();
    Physics::Get().Touch(*this);
}

void Collider::OnDisable() {
    Physics::Get().Remove(*this);
}

void Collider::OnTransformChanged() {
    if (isActiveAndEnabled()) Physics::Get().Touch(*this);
}

}  // namespace eng

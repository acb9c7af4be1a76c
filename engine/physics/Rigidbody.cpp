/*
 * Switches a body between kinematic and falling by touching its enabled collider, so the next sync
 * rebuilds it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace eng {

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    Collider* collider = gameObject().GetComponent<Collider>();
    if (collider && collider->isActiveAndEnabled()) Physics::Get().Touch(*collider);
}

}  // namespace eng

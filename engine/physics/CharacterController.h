#pragma once

#include "engine/physics/Physics.h"

namespace eng {

/// An upright capsule, standing on its object's origin, that slides along what it walks into.
class CharacterController final : public Collider {
public:
    enum CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    CharacterController(float radius, float height) : Collider(Shape::Capsule(radius, height, kUp * (height / 2))) {}

    void Move(Vec3 motion);
    /// Before the object's scale.
    float height() const { return shape().size.y; }
    /// These three describe the last Move.
    bool isGrounded() const { return (collisionFlags_ & Below) != 0; }
    int collisionFlags() const { return collisionFlags_; }
    Vec3 velocity() const { return velocity_; }

    /// The layers that block it.
    LayerMask blockedBy = kAllLayers;

private:
    /// Moves as far as it can and returns the normal of what stopped it, if anything did.
    std::optional<Vec3> Advance(Vec3& position, Vec3& motion) const;

    int collisionFlags_ = None;
    Vec3 velocity_{0};
};

}  // namespace eng

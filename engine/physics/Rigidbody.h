#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Lets the collider on the same object fall and be pushed, unless it is kinematic.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(bool kinematic = false) : kinematic_(kinematic) {}

    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    /// In world axes; felt at the next physics step.
    void AddImpulse(Vec3 impulse) { impulse_ += impulse; }

    void OnEnable() override { SetKinematic(kinematic_); }

    float mass = 1;
    bool useGravity = true;

private:
    friend class Physics;

    bool kinematic_;
    Vec3 impulse_{0};
};

}  // namespace eng

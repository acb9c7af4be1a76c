#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace eng {

/// A round trigger that glides through the xy plane, from where its object is when it is enabled.
class Body2D final : public Component {
public:
    explicit Body2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }

    void OnEnable() override;
    void OnDisable() override;
    /// Puts the object where the body is.
    void Update() override;

    Vec2 velocity{0};
    /// Raised with the other body when the two begin to overlap.
    Event<Body2D&> triggerEntered;

private:
    float radius_;
};

}  // namespace eng

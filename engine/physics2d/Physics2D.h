#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace eng {

class Body2D;

/// The two-dimensional physics world, over Box2D. It has no gravity.
class Physics2D : public Service<Physics2D> {
public:
    Physics2D();
    ~Physics2D();

    /// Moves the bodies, then reports new overlaps; never those of an object that is about to be destroyed.
    void Step(float dt);

    void Add(Body2D& body);
    void Remove(const Body2D& body);
    /// Carried on from the last step to this frame, so that motion is smooth at any frame rate.
    Vec2 PositionOf(const Body2D& body) const;

private:
    struct Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace eng

#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// A collision shape in its object's local space.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    static Shape Box(Vec3 size, Vec3 center = {}) { return {Kind::Box, size, center}; }
    static Shape Sphere(float radius, Vec3 center = {}) { return {Kind::Sphere, Vec3(2 * radius), center}; }
    /// Upright; `height` includes the caps.
    static Shape Capsule(float radius, float height, Vec3 center = {}) {
        return {Kind::Capsule, {2 * radius, height, 2 * radius}, center};
    }
    /// Three corners per triangle; for things that do not fall.
    static Shape Mesh(std::vector<Vec3> triangles) { return {Kind::Mesh, {}, {}, std::move(triangles)}; }

    Kind kind;
    Vec3 size, center;
    std::vector<Vec3> triangles{};
};

/// Gives its object a body in the physics world while it is enabled.
class Collider : public Component {
public:
    /// A trigger blocks nothing; it reports what overlaps it, if either of the two has a Rigidbody or is a character.
    enum class Mode { Solid, Trigger };

    explicit Collider(Shape shape, Mode mode = Mode::Solid) : shape_(std::move(shape)), mode_(mode) {}

    const Shape& shape() const { return shape_; }
    bool isTrigger() const { return mode_ == Mode::Trigger; }
    /// The shape's centre in the world.
    Vec3 worldCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    Shape shape_;
    Mode mode_;
};

}  // namespace eng

#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class GameObject;

/// An object's place in the scene tree and its pose.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    /// Moves under another parent (or none), as its last child.
    void SetParent(Transform* parent, bool keepWorldPose = true);

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return ToEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The world scale; approximate under a parent that is both turned and stretched.
    Vec3 lossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    const Mat4& localToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return eng::TransformPoint(localToWorld(), local); }

    /// From now on the object's components get OnTransformChanged when the world pose goes stale.
    void Watch() { watched_ = true; }

private:
    friend class World;

    void Unlink();
    void Invalidate();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 world_{1};
    mutable bool stale_ = true;
    bool watched_ = false;
};

}  // namespace eng

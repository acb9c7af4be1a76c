/*
 * Keeps poses local to the parent and derives world poses from them on demand. Each change of pose
 * or parent marks the transform and all below it stale, and localToWorld rebuilds a stale matrix,
 * parents first. World setters convert into the parent's space and go through the local setters,
 * so they invalidate too.
 */
#include "engine/core/Transform.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace eng {

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    for (const Transform* above = parent; above; above = above->parent_)
        if (above == this) throw std::logic_error("cannot parent " + owner_.name + " under itself");

    // Read before Unlink, because the world pose depends on the old parent.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = lossyScale();
    Unlink();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    Invalidate();
    if (keepWorldPose) {
        SetPosition(oldPosition);
        SetRotation(oldRotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(parent ? oldScale / parent->lossyScale() : oldScale);
    }
    owner_.RefreshActive();
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    localRotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Invalidate();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? eng::TransformPoint(glm::inverse(parent_->localToWorld()), position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation(glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation));
}

const Mat4& Transform::localToWorld() const {
    if (stale_) {
        world_ = Trs(localPosition_, localRotation_, localScale_);
        // This refreshes the parent as well, so a fresh transform never sits under a stale one.
        // Invalidate relies on that to stop early.
        if (parent_) world_ = parent_->localToWorld() * world_;
        stale_ = false;
    }
    return world_;
}

void Transform::Unlink() {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (stale_) return;
    // Marked before the callbacks, so a component that reads the pose gets the new one. Further
    // moves send no callback until the matrix has been read again.
    stale_ = true;
    if (watched_)
        for (const auto& component : owner_.components()) component->OnTransformChanged();
    for (Transform* child : children_) child->Invalidate();
}

}  // namespace eng

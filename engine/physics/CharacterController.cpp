/*
 * Moves a character by sweeping its capsule through the physics world and sliding along what stops
 * it. Move first pushes the capsule out of overlaps, then spends the level motion in up to three
 * sweeps and the vertical motion in one, and writes the transform once at the end.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// The gap kept to every surface, so the next sweep does not begin in contact.
constexpr float kSkin = 0.01f;
constexpr int kMaxSlides = 3;

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!isActiveAndEnabled()) return;
    const Vec3 start = transform().position() + Physics::Get().Separation(*this, blockedBy);
    Vec3 position = start;
    collisionFlags_ = None;

    const Vec3 wanted{motion.x, 0, motion.z};
    Vec3 level = wanted;
    for (int slide = 0; slide < kMaxSlides; ++slide) {
        const auto normal = Advance(position, level);
        if (!normal) break;
        collisionFlags_ |= Sides;
        const Vec3 wall = Normalized(Vec3{normal->x, 0, normal->z});
        // Takes out the part that runs into the wall: with (3, 0, 4) left and a wall normal of
        // (-1, 0, 0), (0, 0, 4) remains.
        level -= wall * glm::dot(level, wall);
        if (glm::dot(level, wanted) <= 0) break;  // wedged in a corner
    }
    Vec3 vertical = kUp * motion.y;
    if (Advance(position, vertical)) collisionFlags_ |= motion.y > 0 ? Above : Below;

    transform().SetPosition(position);
    // Measured from after the push-out, so being freed from an overlap does not count as speed.
    if (Time::deltaTime() > 0) velocity_ = (position - start) / Time::deltaTime();
}

std::optional<Vec3> CharacterController::Advance(Vec3& position, Vec3& motion) const {
    const float distance = glm::length(motion);
    if (distance < 1e-6f) return std::nullopt;
    const Vec3 direction = motion / distance;
    const Vec3 center = position + worldCenter() - transform().position();
    const auto hit = Physics::Get().Sweep(*this, {center, direction}, distance + kSkin, blockedBy);
    const float free = hit ? std::max(hit->distance - kSkin, 0.f) : distance;
    position += direction * free;
    motion -= direction * free;
    return hit ? std::optional(hit->normal) : std::nullopt;
}

}  // namespace eng

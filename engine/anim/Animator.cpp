/*
 * Poses each animator once a frame. Step lets the controller set the joints, then calls
 * OnAnimatorIK on the object's active components, which can set goals, and last bends the limbs
 * and turns the head towards them. The corrections build on the joints' current rotations, so
 * without a fresh pose from the controller they would pile up from frame to frame.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {
namespace {

// A weight goes from 0 to 1 in 1/7 s, about 9 frames at 60 a second.
constexpr float kWeightPerSecond = 7;

// Turns the joint in world space on top of the rotation it has, so the pose is carried along and
// not replaced.
void Swing(Transform& joint, Vec3 from, Vec3 to) {
    joint.SetRotation(FromToRotation(from, to) * joint.rotation());
}

}  // namespace

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second;
}

bool Animator::TakeTrigger(std::string_view name) {
    const auto found = parameters_.find(name);
    // Reading the trigger resets it to 0, so a second call returns false until it is set again.
    return found != parameters_.end() && std::exchange(found->second, 0.f) != 0;
}

float Animator::Weight::Step(float dt) {
    return current = MoveTowards(current, wanted, kWeightPerSecond * dt);
}

void Animator::StepAll() {
    for (size_t i = 0; i < All().size(); ++i) All()[i]->Step(Time::deltaTime());
}

void Animator::Step(float dt) {
    if (controller) controller(*this, dt);
    // By index: a callback may add components.
    const auto& components = gameObject().components();
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->isActiveAndEnabled()) components[i]->OnAnimatorIK();

    for (Goal& goal : goals_) {
        Transform* end = goal.limb.end;
        if (!end) continue;
        if (const float weight = goal.positionWeight.Step(dt); weight > 0)
            Reach(goal.limb, Lerp(end->position(), goal.position, weight));
        // Comes after Reach, which turns the parent joints and would carry the end's rotation with
        // them.
        if (const float weight = goal.rotationWeight.Step(dt); weight > 0)
            end->SetRotation(glm::slerp(end->rotation(), goal.rotation, weight));
    }
    if (const float weight = lookAtWeight_.Step(dt); weight > 0 && head)
        Swing(*head, head->forward(), Lerp(head->forward(), Normalized(lookAt_ - head->position()), weight));
}

void Animator::Reach(const Limb& limb, Vec3 target) const {
    const Vec3 root = limb.upper->position();
    const float upper = glm::distance(root, limb.lower->position());
    const float lower = glm::distance(limb.lower->position(), limb.end->position());
    // Keeps the triangle possible: a target out of reach leaves the limb straight, pointing at it.
    const float span = std::clamp(glm::distance(root, target), std::abs(upper - lower) + 1e-3f, upper + lower);

    // The two bones and the line to the target make a triangle; its apex leans towards the limb's bend.
    const Vec3 along = Normalized(target - root);
    const Vec3 bend = transform().rotation() * limb.bend;
    const Vec3 across = Normalized(bend - along * glm::dot(bend, along));
    // The distance along the line at which the apex stands, by the law of cosines: bones of 5 and
    // 5 with a span of 8 give 4, and so an apex 3 off the line.
    const float foot = (upper * upper - lower * lower + span * span) / (2 * span);
    const Vec3 apex = root + along * foot + across * std::sqrt(std::max(upper * upper - foot * foot, 0.f));

    Swing(*limb.upper, limb.lower->position() - root, apex - root);
    // Reads the positions again, because the first swing has moved the lower joint and the end.
    Swing(*limb.lower, limb.end->position() - limb.lower->position(), target - limb.lower->position());
}

}  // namespace eng

#pragma once

#include "engine/anim/Animator.h"
#include "game/Common.h"

namespace game {

/// Draws a character's hands, feet and gaze to target points.
class IKMovement final : public Component {
public:
    void Start() override { animator = gameObject().GetComponent<Animator>(); }
    void OnAnimatorIK() override;

    Ref<Animator> animator;
    bool ikActive = true;
    float ikWeight = 1;
    Ref<Transform> rightHandTarget, leftHandTarget, rightFootTarget, leftFootTarget, lookAtTarget;
    float lookAtWeight = 1;

private:
    void Drive(IKGoal goal, const Transform* target);
};

}  // namespace game

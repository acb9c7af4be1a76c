/*
 * Feeds the gaze and limb targets to the animator on every IK callback, or sets their weights to
 * zero while IK is off.
 */
#include "game/patients/IKMovement.h"

namespace game {

void IKMovement::OnAnimatorIK() {
    if (!animator) return;
    if (!ikActive) {
        animator->SetLookAtWeight(0);
    } else if (lookAtTarget) {
        animator->SetLookAtWeight(lookAtWeight);
        animator->SetLookAtPosition(lookAtTarget->position());
    }
    Drive(IKGoal::RightHand, rightHandTarget);
    Drive(IKGoal::LeftHand, leftHandTarget);
    Drive(IKGoal::RightFoot, rightFootTarget);
    Drive(IKGoal::LeftFoot, leftFootTarget);
}

void IKMovement::Drive(IKGoal goal, const Transform* target) {
    // An active goal without a target is left untouched. When inactive, the weights are still
    // cleared, so that a limb does not stay held by its last target.
    if (ikActive && !target) return;
    animator->SetIKPositionWeight(goal, ikActive ? ikWeight : 0);
    animator->SetIKRotationWeight(goal, ikActive ? ikWeight : 0);
    if (!target) return;
    animator->SetIKPosition(goal, target->position());
    animator->SetIKRotation(goal, target->rotation());
}

}  // namespace game

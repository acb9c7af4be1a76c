#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace eng {

enum class IKGoal { RightHand, LeftHand, RightFoot, LeftFoot };

/// Named parameters, a controller that turns them into a pose, and inverse kinematics on top.
class Animator final : public Listed<Animator> {
public:
    /// Three joints, each the child of the one before.
    struct Limb {
        Ref<Transform> upper, lower, end;
        /// Which way the middle joint points when bent, in the animator's space.
        Vec3 bend{0, 0, -1};
    };

    /// A parameter that was never set reads 0 or false.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { parameters_[std::string(name)] = value; }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    /// For the controller: true once for a trigger that was set.
    bool TakeTrigger(std::string_view name);

    void SetLimb(IKGoal goal, Limb limb) { At(goal).limb = limb; }
    /// Goals keep their values until they are set again; weights ease in and out.
    void SetIKPosition(IKGoal goal, Vec3 position) { At(goal).position = position; }
    void SetIKRotation(IKGoal goal, const Quat& rotation) { At(goal).rotation = rotation; }
    void SetIKPositionWeight(IKGoal goal, float weight) { At(goal).positionWeight.wanted = weight; }
    void SetIKRotationWeight(IKGoal goal, float weight) { At(goal).rotationWeight.wanted = weight; }
    void SetLookAtPosition(Vec3 position) { lookAt_ = position; }
    void SetLookAtWeight(float weight) { lookAtWeight_.wanted = weight; }

    static void StepAll();

    /// Poses the joints every frame, given the frame time. It must set every joint that a goal can turn.
    std::function<void(Animator&, float)> controller;
    /// The joint that looking turns; it faces along its z.
    Ref<Transform> head;

private:
    struct Weight {
        float wanted = 0;
        float current = 0;

        float Step(float dt);
    };
    struct Goal {
        Limb limb;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Weight positionWeight, rotationWeight;
    };

    Goal& At(IKGoal goal) { return goals_[static_cast<size_t>(goal)]; }
    void Step(float dt);
    void Reach(const Limb& limb, Vec3 target) const;

    std::map<std::string, float, std::less<>> parameters_;
    std::array<Goal, 4> goals_;
    Vec3 lookAt_{0};
    Weight lookAtWeight_;
};

}  // namespace eng

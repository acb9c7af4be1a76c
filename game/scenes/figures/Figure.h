#pragma once

#include <array>

#include "engine/anim/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Common.h"

namespace game {

struct Look {
    bool male = true;
    Color skin, hair, shirt, trousers;
    bool shorts = false;
};

/// A jointed person standing on its root's origin and facing +z, with an animator that poses it.
struct Figure {
    enum Joint {
        kHips,
        kChest,
        kHead,
        kLeftArm,
        kLeftForearm,
        kLeftHand,
        kRightArm,
        kRightForearm,
        kRightHand,
        kLeftThigh,
        kLeftShin,
        kRightThigh,
        kRightShin,
        kJointCount
    };

    static constexpr float kHipHeight = 0.9f;
    static constexpr float kHeadRadius = 0.15f;
    /// The middle of the head, from its joint.
    static inline const Vec3 kSkull{0, 0.15f, 0};
    static constexpr float kArmRadius = 0.058f;
    static constexpr float kThighRadius = 0.082f;

    static Figure Build(GameObject& root, const Look& look);
    GameObject& operator[](Joint joint) const { return *joints[joint]; }

    std::array<Ref<GameObject>, kJointCount> joints;
    Ref<SkinnedMeshRenderer> head;
    Ref<Animator> animator;
    Ref<GameObject> shadow;
};

}  // namespace game

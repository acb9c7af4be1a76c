#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "game/Common.h"

namespace game {

/// The club corner: dancers under lights that cycle through red, green and blue.
class ClubHandler final : public Component {
public:
    static inline Ref<ClubHandler> instance;

    void StartClub();
    void CloseClub();

    void Awake() override;
    void Update() override;

    MaterialPtr mat;
    float colorChangeSpeed = 1;
    float r = 1, g = 0, b = 0;
    bool increasingR = false, increasingG = true, increasingB = false;
    /// The club is running.
    bool isNight = false;
    std::vector<Ref<Animator>> FemaleDancerNPC, MaleDancerNPC;
    Ref<GameObject> DancingNPCs;
};

}  // namespace game

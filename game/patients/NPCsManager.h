/*
 * Drives background characters through animator flags: Start sets the walkers going, while the
 * fight waits for startFightingRing, which shows the ring before it sets the flags.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "game/Common.h"

namespace game {

/// Sets the passers-by walking, and the fighters and their fans going.
class NPCsManager final : public Component {
public:
    static inline Ref<NPCsManager> instance;

    void startFightingRing() {
        Show(FightingRing);
        for (Animator* fan : CheeringNPCs) fan->SetBool("Cheer", true);
        // The fighters use different parameters, so the two references cannot be exchanged freely.
        fightingNPCA->SetBool("FightA", true);
        fightingNPCB->SetBool("FightB", true);
    }

    void Awake() override { instance = this; }
    void Start() override {
        for (Animator* walker : WalkingNPCs) walker->SetBool("Walk", true);
    }

    std::vector<Ref<Animator>> WalkingNPCs, CheeringNPCs;
    Ref<Animator> fightingNPCA, fightingNPCB;
    Ref<GameObject> FightingRing;
};

}  // namespace game

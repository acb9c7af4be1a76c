#pragma once

#include "engine/anim/Animator.h"
#include "game/player/HandTool.h"

namespace game {

class HospitalRoom;

/// The wrench. Holding its button for three seconds restores the worn machine in reach.
class WrenchHandler final : public HandTool {
public:
    WrenchHandler() : HandTool("machine") {}

    void EquipWrench();
    void UnEquipWrench();
    void startRepairing();
    void stopRepairing();

    /// Keeps the button true to the machine, which the mechanic may mend first.
    void OnTriggerStay(Collider&) override { OfferRepair(); }

    Ref<GameObject> Wrench;
    Ref<Animator> WrenchAnim;
    Ref<Image> RepairFill;
    Ref<AudioSource> sound;
    Ref<Transform> ParticlePos;
    Ref<HospitalRoom> machTemp;

private:
    void Aim(GameObject* machine) override;
    void OfferRepair() const;
    Routine Repair();

    Tween fill_;
};

}  // namespace game

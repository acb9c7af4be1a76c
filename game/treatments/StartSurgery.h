#pragma once

#include "engine/physics/Collider.h"
#include "game/Common.h"

namespace game {

class BrainSurgery;
class CameraSetForSurgery;
class MovementController;
class TransplantSurgery;

/// The volume around the operating table that offers surgery mode: a fixed view of the chest, with no walking or
/// looking.
class StartSurgery final : public Component {
public:
    /// Gives the player back and starts the transplant over; does nothing outside surgery mode.
    void EndSurgery();

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<Transform> player;
    Vec3 playerPos{0}, playerRot{0};
    Ref<Collider> playerCollider;
    bool inSurgery = false;
    Ref<CameraSetForSurgery> camSet;
    Ref<MovementController> movementController;
    Ref<TransplantSurgery> transplantSurgery;
    /// Done on foot, so surgery mode is not offered while it lies on the table.
    Ref<BrainSurgery> brainSurgery;

private:
    void EnterSurgery();
};

}  // namespace game

#pragma once

#include "engine/physics/Collider.h"
#include "game/player/CameraRaycast.h"
#include "game/treatments/BrainSurgery.h"

namespace game {

/// The volume around the operating table; walking out of it starts the brain surgery over.
class ResetBrain final : public Component {
public:
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject().GetComponent<CameraRaycast>()) brainSurgery->ResetSurgery();
    }

    Ref<BrainSurgery> brainSurgery;
};

}  // namespace game

#pragma once

#include "engine/physics/Collider.h"
#include "game/player/CameraRaycast.h"

namespace game {

/// A trigger around the couch, inside which the player can talk to its patient from further away.
class PsychiatristCollider final : public Component {
public:
    void OnTriggerStay(Collider& other) override { SetReach(other, raycastDistance); }
    void OnTriggerExit(Collider& other) override { SetReach(other, raycastOldDistance); }

    float raycastDistance = 4;
    float raycastOldDistance = CameraRaycast::kNormalReach;

private:
    static void SetReach(const Collider& other, float reach) {
        if (auto* ray = other.gameObject().GetComponent<CameraRaycast>()) ray->rayDistance = reach;
    }
};

/// Marks the psychiatrist's chair.
class PsychiatryChair final : public Component {};

}  // namespace game

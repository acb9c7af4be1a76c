#pragma once

#include "engine/physics/Collider.h"
#include "game/player/CameraRaycast.h"

namespace game {

/// A trigger just inside or just outside a door; the last one the player entered says which room they are in.
class DoorCollider final : public Component {
public:
    DoorCollider(RoomType type, bool inside) : isEntered(inside), _roomType(type) {}

    void OnTriggerEnter(Collider& other) override {
        if (auto* ray = other.gameObject().GetComponent<CameraRaycast>())
            ray->roomType = isEntered ? _roomType : RoomType::None;
    }

    bool isEntered;
    RoomType _roomType;
};

}  // namespace game

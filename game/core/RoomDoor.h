#pragma once

#include "engine/physics/Collider.h"
#include "game/Common.h"

namespace game {

/// A room's door, which swings open once the room is bought.
class RoomDoor final : public Component {
public:
    void OpenDoor() {
        _collider->SetEnabled(false);
        tween::LocalRotate(*_door, {0, -90, 0}, 0.2f).SetEase(Ease::Linear);
    }

    Ref<Collider> _collider;
    Ref<Transform> _door;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// Tells the tutorial, once, that the doctor has reached the first patient's room.
class RoomTutorial final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;

    Ref<GameObject> parent;
    int one = 0;
};

}  // namespace game

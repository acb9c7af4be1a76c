#pragma once

#include "engine/text/TextMesh.h"
#include "game/Common.h"

namespace game {

/// The lights at a room's door: green while a patient has the room.
class SignBoard final : public Component {
public:
    void ChangeRoomStatus(bool enabled) {
        Show(green, enabled);
        Show(red, !enabled);
    }

    Ref<GameObject> red, green;
    Ref<TextMesh> signText;
};

}  // namespace game

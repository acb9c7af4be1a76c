#pragma once

#include "game/Common.h"

namespace game {

/// Reports the player's progress to the analytics services.
class SessionTime final : public Component {
public:
    static void RoomProgressionEvent(int day, const std::string& roomName);
};

}  // namespace game

#pragma once

#include "game/core/EventManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {

/// A quiet hospital that owns its operating theatre.
struct Theatre : ScriptedPlayer {
    Theatre() {
        Prefs::SetInt("Surgery_purchased_0", 1);
        OpenQuiet();
        EventManager::onCheckRoomAvailability.Add(&gym(),
                                                  [this](RoomType type) { announced += type == RoomType::Surgery; });
    }

    static HospitalRoom& theatre() { return Room(RoomType::Surgery); }
    static Transform& eyes() { return ui().FpsCam->transform(); }

    /// How often the theatre has been announced free.
    int announced = 0;
};

}  // namespace game

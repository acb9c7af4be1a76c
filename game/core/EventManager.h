#pragma once

#include "game/Common.h"

namespace game {

/// The game's only broadcast channel. Components subscribe while they are enabled.
struct EventManager {
    static inline Event<RoomType> onCheckRoomAvailability;
    static inline Event<> disinfect, stitches, onHammerAnimComplete, _moan;

    static void OnCheckRoomsAvailability(RoomType freed) { onCheckRoomAvailability.Invoke(freed); }
    static void OnDisinfect() { disinfect.Invoke(); }
    static void OnStitches() { stitches.Invoke(); }
    static void OnOnHammerAnimComplete() { onHammerAnimComplete.Invoke(); }
    static void OnMoan() { _moan.Invoke(); }
};

}  // namespace game

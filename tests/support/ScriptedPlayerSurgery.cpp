#include "tests/support/ScriptedPlayer.h"

namespace game {

void ScriptedPlayer::EnterSurgeryMode() {
    WalkTo(Room(RoomType::Surgery).pos->position());
    Until([&] {
        if (Visible("enterSurgeryButton")) Tap("enterSurgeryButton");
        return Visible("exitButton");
    });
    const float began = Time::time();
    Until([&] { return Time::time() > began + 0.15f; });
}

void ScriptedPlayer::LeaveSurgeryMode() {
    Until([&] {
        if (Visible("exitButton")) Tap("exitButton");
        return Visible("JoystickBase");
    });
}

}  // namespace game

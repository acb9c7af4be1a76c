/*
 * Takes the player into and out of surgery mode and works the tools on the head, acting on
 * whichever buttons are visible until the wanted state is reached.
 */
#include "game/treatments/BrainSurgery.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {

void ScriptedPlayer::EnterSurgeryMode() {
    WalkTo(Room(RoomType::Surgery).pos->position());
    Until([&] {
        // Tapped again on each pass until the exit button proves that the mode has begun.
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

void ScriptedPlayer::ApproachTheHead() {
    const HospitalRoom& theatre = Room(RoomType::Surgery);
    WalkTo(theatre.pos->position());
    Until([&] { return theatre.brainBody->gameObject().activeSelf(); });
    LookAt(theatre.brainBody->headcutting->transform().position() + kUp * 0.05f);
    Step(2);
}

void ScriptedPlayer::OperateOnTheHead(const std::function<bool()>& done) {
    Until([&] {
        if (done()) return true;
        for (const char* tool : {"boneSawButton", "StitchBrain"})
            if (Visible(tool)) Hold(tool, 0.5f);
        // Asks done again, because holding a tool just above may have finished the work.
        if (!done() && Visible("procedureButton")) Tap("procedureButton");
        return false;
    });
}

}  // namespace game

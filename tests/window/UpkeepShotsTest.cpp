/*
 * Photographs the chores of keeping the place up, each with its tool in use, starting from a mess
 * set up through a saved value and a room at zero health.
 */
#include "game/player/GarbageHandler.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct UpkeepShots : ScriptedPlayer, Screen {
    static GarbageHandler& mess() { return *GarbageHandler::Instance; }

    void ShootAtWork(const GameObject& thing, const char* button, float seconds, const char* name) {
        // The shot comes between Press and Release, while the button is held.
        StepUpTo(thing);
        Press(button);
        Wait(seconds);
        Shoot(name);
        Release();
    }
};

TEST_F(UpkeepShots, TheChores) {
    Prefs::SetFloat("Garbage", 0.8f);
    OpenQuiet();
    Room(RoomType::Clinic).SetHealth(0);
    Wait(3);
    LookAt({-7, 1.4f, 2});
    Shoot("mess");
    ShootAtWork(*mess().dirts.at(0), "BroomButton", 0.4f, "sweeping");
    ShootAtWork(*mess().smells.at(0), "SprayButton", 0.5f, "spraying");
    StepUpTo(*mess().garbages.at(0));
    Tap("GarbageButton");
    Wait(0.4f);
    Shoot("binning");

    // The remaining mess is cleared before the repair is photographed.
    CleanUpEverything();
    ShootAtWork(Room(RoomType::Clinic).gameObject(), "RepairButton", 1.2f, "repairing");
    Tap("ToolsButton");
    Wait(0.3f);
    Shoot("tools-panel");
}

}  // namespace
}  // namespace game

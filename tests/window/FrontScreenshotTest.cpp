/*
 * Photographs what lies outside ordinary play: the splash, the menu and its rating panel, the
 * loading screen, the crowd at two hours, and the meteor game. Each test drives the engine to a
 * moment by waits and taps, then shoots.
 */
#include "game/scenes/kit/Kit.h"
#include "tests/support/HospitalTest.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct FrontScreenshots : HospitalTest, Screen {};

TEST_F(FrontScreenshots, FromTheSplashToTheHospital) {
    Prefs::SetFloat("GymCash", 1250.5f);
    Install();
    engine->LoadScene("Splash");
    Wait(2);
    Shoot("splash");
    Wait(4);
    Shoot("menu");
    Tap("RateUsBtn");
    Tap("Star 3");
    Shoot("rating");
    Wait(1.1f);
    Tap("PlayBtn");
    Shoot("loading");
}

TEST_F(FrontScreenshots, TheCrowd) {
    OpenQuiet();
    const std::tuple<const char*, float, float> shows[] = {{"crowd-ring", 11, 11}, {"crowd-club", 13, -10}};
    for (const auto& [name, hour, x] : shows) {
        TimeManager::SetTimeOfDay(hour);
        // The player stands at a third of the x looked at: for 13 and -10, the spot is x = -3.3.
        Teleport({x / 3, 12.5f});
        LookAt({x, kFloorLevel + 1.2f, 12.5f});
        Wait(2.2f);
        Shoot(name);
    }
}

TEST_F(FrontScreenshots, TheMeteorGame) {
    Install();
    engine->LoadScene("Meteor");
    Wait(7.6f);
    const Vec2 earth{640, 216};
    Press(earth);
    DragBy({90, -60});
    Release();
    Wait(0.2f);
    Press(earth);
    // The second drag is not released, so the picture shows it still being held.
    DragBy({-150, -110});
    Shoot("meteor");
}

}  // namespace
}  // namespace game

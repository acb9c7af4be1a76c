/*
 * Walks through the panels behind the tablet's hospital tab, photographing naming, decorating,
 * painting and language in turn. Each panel is closed before openScreen taps the tab again for the
 * next.
 */
#include "game/store/TabletHandler.h"
#include "tests/support/HospitalTest.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct IdentityScreenshots : HospitalTest, Screen {};

TEST_F(IdentityScreenshots, ThePanelsOfTheHospitalScreen) {
    OpenQuiet();
    const auto openScreen = [&] {
        Wait(1);
        Tap("HospitalTab");
    };
    TabletHandler::Instance->OpenTablet();
    openScreen();
    Shoot("tablet-hospital");
    Tap("OpenNaming");
    Wait(0.5f);
    Shoot("naming-blank");
    Input::PushText("Clínica San Mateo");
    Step();
    Tap("Logo 3");
    Shoot("naming");
    Tap("NamingDone");

    openScreen();
    Tap("OpenDecor");
    Wait(0.5f);
    Tap("FloorLeft");
    Shoot("decorating");
    Tap("PaintWalls");
    // The colour is picked by its offset from the middle of the panel, so moving the swatches
    // changes which one is pressed.
    Press(CenterOf("WallColors") + Vec2(-125, 50));
    Release();
    Shoot("painting");
    Tap("PaintDone");
    Tap("CustomDoneBtn");

    openScreen();
    Tap("OpenLanguage");
    Tap("Spanish");
    Shoot("language");
}

}  // namespace
}  // namespace game

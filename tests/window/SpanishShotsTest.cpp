/*
 * Plays the game in Spanish and saves pictures of the screens where its words show. Each test
 * opens a quiet session, switches the language through the tablet and then drives the scripted
 * player from view to view, with a Shoot at each stop. Saved values a view depends on are written
 * before the opening that should see them. The waits between a tap and a Shoot give panels and
 * routines time to settle.
 */
#include "game/core/LevelUpManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "game/store/TabletHandler.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct SpanishShots : ScriptedPlayer, Screen {
    // The language is static state that outlives the fixture, so without this a later test in the
    // same process could start in Spanish.
    ~SpanishShots() override { Localization::SetLanguage(Localization::defaultLanguage); }

    /// As a player does, on the tablet's hospital screen.
    void ChooseSpanish() {
        // The tablet is still open when this returns: callers go on to tap its tabs or close it
        // themselves.
        OpenTablet(TabletHandler::kHospital);
        Tap("OpenLanguage");
        Tap("Spanish");
        Tap("LanguageDone");
        Wait(0.6f);
    }
};

TEST_F(SpanishShots, TheMainScreens) {
    OpenQuiet();
    // The store fills its list after a moment.
    Wait(5);
    ChooseSpanish();
    const char* tabs[] = {"Machines", "Licences", "Staff", "Missions", "Marketing", "Products", "Hospital"};
    for (const char* tab : tabs) {
        // "Staff" taps the widget "StaffTab" and is saved as "es-tablet-Staff".
        Tap(std::string(tab) + "Tab");
        Wait(0.3f);
        Shoot(fmt::format("es-tablet-{}", tab));
    }
    CloseTablet();

    Queue("Fever.Head.Otto");
    const Vec3 desk = counter().transform().position();
    WalkTo(desk - kForward * 1.4f);
    LookAt(desk + kUp * 1.3f);
    Shoot("es-context-button");
    Tap("interactButton");
    Wait(2);
    Shoot("es-register");
    Tap("LeaveCounter");
    Wait(0.6f);

    Tap("pauseButton");
    Wait(0.4f);
    Shoot("es-pause");
    Tap("Resume");
    Wait(0.4f);

    gym().DayEnded();
    Tap("EndDayBtn");
    Step(2);
    Shoot("es-day-end");
    Tap("CloseDayScreen");
    LevelUpManager::instance->AddXp(1000);
    WaitFor([] { return Visible("levelUpPanel"); });
    Shoot("es-level-up");
}

TEST_F(SpanishShots, TheNamesWhereTheyShow) {
    Prefs::SetInt("level", 6);
    Prefs::SetFloat("GymCash", 20000);
    Prefs::SetInt("Day", 3);
    for (const char* owned : {"WorkersLicense", "ExpansionLicense", "ShopLicense", "ProductsLvl2License",
                              "ProductsLvl3License", "Cleaner_Hired", "RoomClinic1"})
        Prefs::SetInt(owned, 1);
    OpenQuiet();
    Wait(5);
    ChooseSpanish();
    // Only the first entry spells out std::pair. The list takes its element type from it, and the
    // braced entries after it convert to that type.
    for (const auto& [page, name] : {std::pair{TabletHandler::kMachines, "Machines"},
                                     {TabletHandler::kLicences, "Licences"},
                                     {TabletHandler::kStaff, "Staff"},
                                     {TabletHandler::kBills, "Bills"},
                                     {TabletHandler::kProducts, "Products"}}) {
        OpenTablet(page);
        Shoot(fmt::format("es-names-tablet-{}", name));
    }
    CloseTablet();

    Queue("Fever.Head.Otto");
    OpenRegister();
    Wait(1.5f);
    Shoot("es-names-register");
    // Sets up the busy counter. The bodiless loop below calls SpotInRoom until it gives nothing
    // more, so it ends only because successful calls use the spots up.
    Room(RoomType::Clinic).RoomStatus(true);
    Room(RoomType::Clinic, 1).RoomStatus(true);
    while (Room(RoomType::SittingArea).SpotInRoom()) continue;
    // The tap waits for the counter's sound to stop and the shot for the gym's routine to finish,
    // so the picture shows the outcome and not a moment on the way.
    WaitFor([] { return !sfx().counter->isPlaying(); });
    Tap("ClinicButton");
    WaitFor([] { return !gym().runningRoutine; });
    Shoot("es-names-counter-busy");
    Tap("LeaveCounter");
    Wait(0.6f);

    OpenShopCounter();
    Wait(1);
    Shoot("es-names-shop-counter");
    Tap("LeaveShopCounter");
    Wait(0.6f);

    // Teleport takes x and z. The target has the same x as the player, so the view runs straight
    // along the z axis, from 1 to -6.
    for (const float x : {-5.5f, 5.7f}) {
        Teleport({x, 1});
        LookAt({x, kFloorLevel + 2.4f, -6});
        Shoot(fmt::format("es-names-doors-{}", x < 0 ? "left" : "right"));
    }

    // The longest title of the purchase panel.
    Prefs::SetInt("level", 10);
    // The level has changed under a running game, so the tabs are set up again before the licence
    // page is opened.
    tablet().SetupAllTabItems();
    OpenTablet(TabletHandler::kLicences);
    TapWidget(LicenseManager::instance->GetLicenseItemData(LicensesPrefs::MachinesLvl2License)->gameObject());
    Shoot("es-names-licence-panel");
}

TEST_F(SpanishShots, TheBannerAndTheMenu) {
    OpenQuiet();
    ChooseSpanish();
    CloseTablet();
    // Spanish is chosen in a quiet session first. With the key gone, the second opening runs the
    // tutorial, and the loop follows its banners until the step is exactly 18.
    Prefs::DeleteKey("MartTutorial");
    Open();
    while (tutorial().step != 18) FollowBanner();
    Wait(1.5f);
    Shoot("es-banner-register");
    Tap("LeaveCounter");
    Wait(0.6f);
    Shoot("es-hud");
    engine->LoadScene("MainMenu");
    Wait(1);
    Shoot("es-menu");
}

TEST_F(SpanishShots, OnTheCouch) {
    Prefs::SetInt("Psychiatrist_purchased_0", 1);
    OpenQuiet();
    ChooseSpanish();
    CloseTablet();
    AwaitTheReplies();
    Shoot("es-conversation");
}

TEST_F(SpanishShots, TheFirstBannerThatNeedsAWalk) {
    OpenQuiet();
    ChooseSpanish();
    CloseTablet();
    Prefs::DeleteKey("MartTutorial");
    Open();
    while (tutorial().step != 3) FollowBanner();
    // The step number alone is not enough, since the camera block can still be active when step 3
    // begins.
    Until([] { return !tutorial().CamBlock->activeSelf(); });
    Wait(1);
    Shoot("es-tutorial-for-sale");
}

}  // namespace
}  // namespace game

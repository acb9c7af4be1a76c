/*
 * Takes the same set of screens at three window sizes, so that a layout that breaks at one of them
 * can be seen. Each test brings the game to a state through prefs, scripted play and waits, and
 * Take files the picture under the size and the screen's name. Beyond the check in Shoot that
 * something was drawn, the pictures are not compared with anything. Prefs are written before the
 * hospital opens, and several tests run the tutorial up to a numbered step.
 */
#include "game/core/LevelUpManager.h"
#include "game/store/LicenseManager.h"
#include "game/treatments/TransplantSurgery.h"
#include "game/ui/Language.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

/// Every screen at a wide, a large and a small square-ish window, named <width>x<height>-<screen>.
struct LayoutShots : ScriptedPlayer, Screen, testing::WithParamInterface<glm::ivec2> {
    // The test parameter becomes the window size here, before any test body loads a scene.
    LayoutShots() : Screen(GetParam()) {}

    // The size in the name keeps the three runs apart, since Picture::PathFor deletes an earlier
    // file of the same name: "menu" at 800 by 600 becomes 800x600-menu.
    void Take(const std::string& name) { Shoot(fmt::format("{}x{}-{}", GetParam().x, GetParam().y, name)); }

    /// A hospital well into the game, with the tutorial done.
    void OpenGrown() {
        // Written before OpenQuiet so that the hospital starts with them.
        Prefs::SetInt("level", 10);
        Prefs::SetFloat("GymCash", 20000);
        Prefs::SetInt("Day", 4);
        for (const char* owned : {"ShopLicense", "Psychiatrist_purchased_0", "Surgery_purchased_0"})
            Prefs::SetInt(owned, 1);
        OpenQuiet();
        Wait(5);
    }
};

TEST_P(LayoutShots, TheFrontScreens) {
    Install();
    engine->LoadScene("Splash");
    Wait(2);
    Take("splash");
    Wait(4);
    Take("menu");
    Tap("RateUsBtn");
    Take("rating");
    engine->LoadScene("Meteor");
    Wait(7.6f);
    Take("meteor");
}

TEST_P(LayoutShots, TheTutorial) {
    // Without these two keys the tutorial counts as not yet done, and Open starts it at its first
    // step.
    Prefs::DeleteKey("MartTutorial");
    Prefs::DeleteKey("ShopTut");
    Open();
    Until([] { return tutorial().step == 0; });
    Wait(1.5f);
    Take("tutorial-objective");
    while (tutorial().step != 3) FollowBanner();
    // The view can be turned to the board only after the tutorial has lifted its camera block.
    Until([] { return !tutorial().CamBlock->activeSelf(); });
    Face(*tutorial().ForSaleBoard->FindChild("GymForSale"));
    Wait(0.5f);
    Take("tutorial-for-sale");
    Tap("interactButton");
    Wait(0.5f);
    Take("tutorial-naming");
}

TEST_P(LayoutShots, ThePlayScreens) {
    OpenGrown();
    TimeManager::SetTimeOfDay(12);
    Queue("Fever.Head.Ada");
    WalkTo(counter().transform().position() + Vec3(3, 0, 3.2f));
    LookAt(counter().transform().position() + kUp * 1.2f);
    Take("hud");
    OpenRegister();
    Wait(0.5f);
    Take("register");
    Tap("ClinicButton");
    Tap("LeaveCounter");

    // The second half of each pair ends the file name, so the staff page at 1280 by 720 becomes
    // 1280x720-tablet-staff.
    for (const auto& [page, name] : {std::pair{TabletHandler::kMachines, "machines"},
                                     {TabletHandler::kLicences, "licences"},
                                     {TabletHandler::kStaff, "staff"},
                                     {TabletHandler::kMissions, "missions"},
                                     {TabletHandler::kMarketing, "marketing"},
                                     {TabletHandler::kBills, "bills"},
                                     {TabletHandler::kProducts, "products"},
                                     {TabletHandler::kHospital, "hospital"}}) {
        OpenTablet(page);
        Take(std::string("tablet-") + name);
    }
    // Shown while the tablet is still open on its last page, so the picture has the message on top
    // of it.
    ui().showNotification("Hospital Opened!");
    Step();
    Take("tablet-toast");
    OpenTablet(TabletHandler::kLicences);
    // The longest title.
    TapWidget(LicenseManager::instance->GetLicenseItemData(LicensesPrefs::MachinesLvl2License)->gameObject());
    Take("purchase");
    Tap("ClosePurchasePanel");
    // Naming, decorating and language are each entered from the hospital page, so it is opened
    // anew before each one.
    OpenTablet(TabletHandler::kHospital);
    Tap("OpenNaming");
    Wait(0.5f);
    Take("naming");
    Tap("NamingDone");
    OpenTablet(TabletHandler::kHospital);
    Tap("OpenDecor");
    Wait(0.5f);
    Tap("PaintWalls");
    Take("decorating");
    Tap("PaintDone");
    Tap("CustomDoneBtn");
    OpenTablet(TabletHandler::kHospital);
    Tap("OpenLanguage");
    Take("language");
    // Sets the first language of the list before closing, whatever the panel had selected.
    Tap(Language::all[0].name);
    Tap("LanguageDone");
    CloseTablet();

    Tap("pauseButton");
    Wait(0.5f);
    Take("pause");
    Tap("ShowSprintAdPanel");
    Take("pause-sprinting");
    Tap("CloseSprintAdPanel");
    Tap("Resume");

    // Enough experience to be sure of a level report, even at level 10.
    LevelUpManager::instance->AddXp(10000);
    WaitFor([] { return Visible("levelUpPanel"); });
    Take("level-report");
    DismissReports();
    gym().DayEnded();
    Wait(3);
    Tap("EndDayBtn");
    Step();
    Take("day-report");
}

TEST_P(LayoutShots, TheLevelCardTheSlidersAndTheHours) {
    for (const std::string language : {"English", "Spanish"}) {
        // Keeps the two passes from overwriting each other: pause-lowest at 800 by 600 becomes
        // 800x600-es-pause-lowest in Spanish.
        const std::string prefix = language == "Spanish" ? "es-" : "";
        // Set in both passes, because the first one leaves the clock at 19 and would otherwise
        // hand its evening on to the second.
        Prefs::SetInt("xp", 12);
        Prefs::SetFloat("Time", 9);
        // The language is chosen on the tablet; the hospital opens once more, in it from its first frame.
        OpenQuiet();
        ChooseLanguage(language);
        OpenQuiet();
        Wait(0.5f);
        Take(prefix + "first-second");
        Tap("pauseButton");
        Wait(0.5f);
        // The sliders are dragged to one end and then the other, where the knobs and fills reach
        // furthest.
        DragSliders(-1);
        Take(prefix + "pause-lowest");
        DragSliders(1);
        Take(prefix + "pause-highest");
        Tap("Resume");
        // The morning's news has gone by then.
        Wait(2);
        TimeManager::SetTimeOfDay(19);
        Step();
        Take(prefix + "after-hours");
        OpenTablet(TabletHandler::kMachines);
        Wait(1);
        Take(prefix + "tablet-after-hours");
    }
}

TEST_P(LayoutShots, TheBannerBesideThePanels) {
    Prefs::DeleteKey("MartTutorial");
    Prefs::DeleteKey("ShopTut");
    Open();
    while (tutorial().step != 18) FollowBanner();
    Wait(1.5f);
    Take("banner-register");
    FollowTutorial();
    Until([] { return tutorial().TabFinger->activeInHierarchy(); });
    // A level reached while the banner is up.
    LevelUpManager::instance->AddXp(LevelUpManager::instance->Data.Needed(LevelUpManager::Level));
    WaitFor([] { return Visible("levelUpPanel"); });
    Take("banner-level-up");
    Tap("CloseLevelUpScreen");
    OpenTablet(TabletHandler::kMachines);
    // The banner's finger appears once the tutorial has noticed the open tablet.
    Until([] { return tutorial().itemFinger->activeInHierarchy(); });
    Wait(2.5f);
    Take("banner-tablet");
}

TEST_P(LayoutShots, TheFirstMinute) {
    // How far the banner is from its place, whichever side it slides to; 0 means that it is at
    // rest.
    const auto out = [] { return std::abs(tutorial().objective->GetComponent<RectTransform>()->anchoredPosition.x); };
    // Half-way between its frame and the edge of the screen.
    const auto midSlide = [&] { return tutorial().objective->activeInHierarchy() && out() > 200 && out() < 400; };
    for (const std::string language : {"English", "Spanish"}) {
        const std::string prefix = language == "Spanish" ? "es-" : "";
        OpenNewGameIn(language);
        Until([] { return tutorial().step == 0; });
        Wait(1.5f);
        Take(prefix + "first-hint");
        Tap("pauseButton");
        Wait(0.5f);
        Take(prefix + "first-hint-paused");
        Tap("Resume");
        Wait(0.5f);
        while (tutorial().step != 17) FollowBanner();
        Until([] { return Visible("PopUpMessage"); });
        // The room allotted to the first patient in the queue names the button, so the test does
        // not depend on which patient the new game sends.
        Tap(ToString(counter().CustomerQueue.front()->allottedRoom->type) + "Button");
        // Both conditions have to hold in the same frame: at step 18 with the banner 300 out the
        // picture is taken, at 150 out the wait goes on.
        WaitFor([&] { return tutorial().step == 18 && midSlide(); });
        Take(prefix + "banner-first-send");
        FollowTutorial();
        // Waiting for the banner to come to rest makes sure that the next midSlide catches a new
        // slide and not the end of this one.
        Until([&] { return tutorial().TabFinger->activeInHierarchy() && out() == 0; });
        Tap("TabletButton");
        // The tablet comes up before the banner ticks away.
        Wait(0.5f);
        WaitFor(midSlide);
        Take(prefix + "banner-tablet-tick");
    }
}

TEST_P(LayoutShots, TheCounters) {
    OpenGrown();
    Queue("Cut.LeftLeg.Greta");
    OpenRegister();
    Wait(0.5f);
    // The zoomed picture follows the plain register, which ThePlayScreens already covers.
    Tap("ZoomButton");
    Take("register-zoomed");
    Tap("LeaveCounter");
    OpenShopCounter();
    Take("shop-counter");
    Tap("LeaveShopCounter");
}

TEST_P(LayoutShots, TheCouch) {
    Prefs::SetInt("Psychiatrist_purchased_0", 1);
    OpenQuiet();
    AwaitTheReplies();
    Take("couch");
}

TEST_P(LayoutShots, TheTheatre) {
    Prefs::SetInt("Surgery_purchased_0", 1);
    OpenQuiet();
    // The patient is kept in a Ref so that Treat can finish with him after the picture, before the
    // next one is admitted.
    const Ref<Patient> duck = Admit("RemoveRubberDuck.Head.Otto");
    ApproachTheHead();
    Wait(1.5f);
    Take("brain");
    Treat(duck);

    Admit("HeartTransplant.Body.Nora");
    EnterSurgeryMode();
    Take("surgery-mode");
    // Plays the operation only as far as this stage, leaving it open for the picture.
    TransplantUpTo(TransplantSurgery::kHeartOut);
    Wait(1.6f);
    Take("transplant");
}

// Runs each test of the fixture three times; the last argument names the runs, such as
// TheCouch/800x600, so that one size can be filtered for.
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutShots,
                         testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080), glm::ivec2(800, 600)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace game

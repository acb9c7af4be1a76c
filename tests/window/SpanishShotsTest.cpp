#include "game/core/LevelUpManager.h"
#include "game/store/TabletHandler.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct SpanishShots : ScriptedPlayer, Screen {
    ~SpanishShots() override { Localization::SetLanguage(Localization::defaultLanguage); }

    /// As a player does, on the tablet's hospital screen.
    void ChooseSpanish() {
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
    Until([] { return !tutorial().CamBlock->activeSelf(); });
    Wait(1);
    Shoot("es-tutorial-for-sale");
}

}  // namespace
}  // namespace game

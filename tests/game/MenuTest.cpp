/*
 * Drives the splash, main menu and pause panel by loading scenes, tapping named widgets and
 * letting time pass. Results are read back from widgets, the active scene, the log level and
 * recorded service calls. Delays are checked through the time a wait took.
 */
#include "tests/support/HospitalTest.h"
#include "tests/support/ServiceCalls.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Menus : HospitalTest {
    Menus() { Install(); }

    void Enter(const char* scene) {
        engine->LoadScene(scene);
        Step();
    }
    float Reach(const char* scene) {
        return WaitFor([&] { return SceneManager::activeScene() == scene; });
    }
};

TEST_F(Menus, TheFirstSplashIsShorterThanTheLaterOnes) {
    for (const float seconds : {5.f, 10.f, 10.f}) {
        Enter("Splash");
        Wait(seconds - 1);
        // The bar runs ahead of the clock: after 4 of 5 seconds an even fill would be 0.8, below
        // the 0.945 accepted here.
        EXPECT_NEAR(The<Image>("LoadingBarFill").fillAmount(), 0.97, 0.025);
        EXPECT_NEAR(Reach("MainMenu"), 1, kSlack);
    }
}

TEST_F(Menus, TheSplashAndThePausePanelOpenTheLinks) {
    Enter("Splash");
    Tap("Privacy policy");
    Enter("Brevanor");
    Wait(1);
    Tap("pauseButton");
    Wait(0.5f);
    Tap("Terms of use");
    EXPECT_THAT(ServiceCalls("link."), ElementsAre(testing::EndsWith("/privacy"), testing::EndsWith("/terms")));
}

TEST_F(Menus, PlayAndPauseLeadToAndFroAndTheMenuShowsTheCash) {
    Enter("MainMenu");
    EXPECT_EQ(The<Text>("CashText").text, "0$");
    Tap("PlayBtn");
    EXPECT_TRUE(Visible("MenuLoading"));
    Reach("Brevanor");
    Wait(1);
    Prefs::SetFloat("GymCash", 1250.5f);
    Tap("pauseButton");
    Wait(0.5f);
    Tap("MainMenuButton");
    Step();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(The<Text>("CashText").text, "1250.5$");
    // Checked before the tap so that the quit request below can only come from ExitBtn.
    EXPECT_FALSE(Application::quitRequested());
    Tap("ExitBtn");
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Menus, OnlyFourStarsAndMoreAskForAReview) {
    Enter("MainMenu");
    // Stars count from 0, so 3 is the fourth. The second number is the running total of launches:
    // it stays at 1 after star 2 and at 2 after star 0.
    const std::pair<int, size_t> launchedAfter[] = {{3, 1}, {2, 1}, {4, 2}, {0, 2}};
    for (const auto& [tapped, reviews] : launchedAfter) {
        Tap("RateUsBtn");
        Tap(fmt::format("Star {}", tapped));
        for (int star = 0; star < 5; ++star) EXPECT_EQ(Visible(fmt::format("FilledStar {}", star)), star <= tapped);
        EXPECT_EQ(ServiceCalls("review.launch").size(), reviews) << tapped;
        EXPECT_NEAR(WaitFor([] { return !Visible("RateUsPanel"); }), 1, kSlack);
    }
}

TEST_F(Menus, ARatingPanelThatIsClosedAndOpenedAgainStaysOpen) {
    Enter("MainMenu");
    for (const char* close : {"NoThanks", "CloseRateUs"}) {
        Tap("RateUsBtn");
        // The first round's star starts a close due about a second later, though the button hides
        // the panel sooner. Two seconds outlast that delay, so a leftover close would hit the
        // reopened panel.
        Wait(2);
        Tap("Star 0");
        Tap(close);
        EXPECT_FALSE(Visible("RateUsPanel")) << close;
    }
}

TEST_F(Menus, TheLogIsSwitchedOffUnlessEveryMessageWasAskedFor) {
    using enum Log::Level;
    for (const auto& [before, after] : {std::pair{Info, Info}, {Warning, Off}}) {
        // The constructor has already run Install, so each case needs a fresh engine, with the
        // level set before installing.
        engine.emplace(clock);
        Log::level = before;
        Install();
        Enter("MainMenu");
        EXPECT_EQ(Log::level, after);
    }
}

}  // namespace
}  // namespace game

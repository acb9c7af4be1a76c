/*
 * Plays the tutorial as a scripted player would, following the banner until the game says it is
 * over, and checks steps, money, meter, prefs and reported events on the way. The fixture deletes
 * both tutorial prefs before each test, so no earlier run counts as finished. The step number
 * drives the loops: a test makes a move, reads the step again, then goes on, quits or opens a
 * panel there. A second fixture puts seeded random taps, pauses and drags between the moves, to
 * show that the banners still lead to the end.
 */
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/LevelUpManager.h"
#include "game/store/ShopManager.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/ServiceCalls.h"

namespace game {
namespace {

/// A new game, on which no tutorial has run yet.
struct Tutorial : ScriptedPlayer {
    Tutorial() {
        Prefs::DeleteKey("MartTutorial");
        Prefs::DeleteKey("ShopTut");
    }

    static float meter() { return ui().GarbageFill->fillAmount(); }
    static int step() { return tutorial().step; }

    /// What the player sees of the tutorial when it has just come to a step.
    struct Moment {
        int step;
        float cash, meter;
    };

    // An entry is made before the banner is followed, so cash and meter are those the player
    // arrived with, and a move that leaves the step unchanged adds nothing. A tutorial that has
    // not ended after 60 moves throws with its step instead of looping for ever.
    std::vector<Moment> FollowAndRecord() {
        std::vector<Moment> moments;
        for (int move = 0; gym().IsTutorial; ++move) {
            if (move == 60) throw std::runtime_error(fmt::format("still at step {}", step()));
            if (moments.empty() || moments.back().step != step())
                moments.push_back({step(), GymManager::Cash(), meter()});
            FollowBanner();
        }
        return moments;
    }

    /// Quits the game as a crash or a closed window would, and starts it again.
    void Restart() {
        // No pref is cleared here, so the scene comes up with whatever the abandoned run had
        // already saved.
        engine->LoadScene("Brevanor");
        Step();
    }

    /// What shows over a panel, or takes a press on it, without being part of it.
    static std::set<std::string> OverThePanel(const GameObject& panel) {
        // Two checks feed this set, and the prefix of an entry tells which one made it: what is
        // drawn after the panel, and what a press would hit. An empty set means that the panel
        // covers everything.
        std::set<std::string> over;
        bool above = false;
        for (const Canvas::Item& item : Canvas::VisibleGraphics()) {
            const GameObject& drawn = item.graphic->gameObject();
            // The flag turns on at the panel's own graphic and stays on, so graphics listed
            // earlier count as lying beneath it.
            above |= &drawn == &panel;
            if (above && item.alpha > 0 && !IsWithin(drawn, panel)) over.insert("drawn: " + drawn.name);
        }
        // Without this entry a panel missing from the list would leave the drawing check with
        // nothing to report.
        if (!above) over.insert("the panel is not drawn");
        const Vec2 screen = Application::screenSize();
        // Both axes run 0.05, 0.15 and so on to 0.95, which gives 100 points, the centres of a ten
        // by ten grid.
        for (float x = 0.05f; x < 1; x += 0.1f)
            for (float y = 0.05f; y < 1; y += 0.1f) {
                const GameObject* pressed = EventSystem::WidgetAt(screen * Vec2(x, y));
                if (!pressed || !IsWithin(*pressed, panel))
                    over.insert("pressed: " + (pressed ? pressed->name : std::string("the world")));
            }
        return over;
    }
};

// Null when the step was never recorded. The pointer leads into the vector, so it is good only
// while the vector stays unchanged.
const Tutorial::Moment* At(const std::vector<Tutorial::Moment>& moments, int step) {
    const auto found = std::ranges::find(moments, step, &Tutorial::Moment::step);
    return found == moments.end() ? nullptr : &*found;
}

TEST_F(Tutorial, FromAnEmptyDataFolderThroughTheMenusToTheFirstPurchase) {
    Install();
    engine->LoadScene("Splash");
    WaitFor([] { return SceneManager::activeScene() == "MainMenu"; });
    Tap("PlayBtn");
    WaitFor([] { return SceneManager::activeScene() == "Brevanor" && TutorialManager::instance; });
    Until([] { return step() == 0; });
    EXPECT_TRUE(Visible("SkipBtn"));
    EXPECT_FALSE(gym().isShopOpen);

    const std::vector<Moment> moments = FollowAndRecord();
    std::vector<int> steps;
    std::ranges::transform(moments, std::back_inserter(steps), &Moment::step);
    // The recorder reads the step only between moves, so 8, 11 and 13 to 15 must be skipped or
    // passed within a move.
    EXPECT_THAT(steps, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 16, 17, 18, 19));
    EXPECT_EQ(At(moments, 0)->cash, 10000);
    // The opening 10000 is gone by step 4; 100 is there at step 10 and 200 at step 16.
    EXPECT_EQ(At(moments, 4)->cash, 0);
    EXPECT_EQ(At(moments, 10)->cash, 100);
    EXPECT_EQ(At(moments, 16)->cash, 200);
    EXPECT_FLOAT_EQ(At(moments, 0)->meter, 0.35f);
    EXPECT_FLOAT_EQ(At(moments, 16)->meter, 0);
    EXPECT_GT(LevelUpManager::Level, 0) << "the first report comes up on the way";
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);

    // The time of day has to advance once the tutorial is over.
    const float hour = TimeManager::TimeOfDay();
    Wait(3);
    EXPECT_GT(TimeManager::TimeOfDay(), hour);

    FollowShopTutorial();
    EXPECT_EQ(Prefs::GetInt("ShopTut"), 1);
    EXPECT_TRUE(Room(RoomType::SittingArea, 1).isPurchased);
    EXPECT_TRUE(tablet().closeButton->interactable);

    std::vector<std::string> expected;
    // Builds Start:1, Complete:1, Start:2 and so on to Complete:15, 30 lines in all. The
    // comparison below respects order, so an event that is missing, repeated or out of turn fails.
    for (int id = 1; id <= 15; ++id)
        for (const char* what : {"Start", "Complete"})
            expected.push_back(fmt::format(" name=Tutorial:{}:{}", what, id));
    std::vector<std::string> reported = ServiceCalls("progression.design");
    // Other design events share this call and are dropped before the comparison.
    std::erase_if(reported, [](const std::string& line) { return line.find("Tutorial:") == std::string::npos; });
    EXPECT_EQ(reported, expected);
}

TEST_F(Tutorial, QuittingAtAnyStepLeavesOneThatCanBeFinished) {
    Open();
    // One game is quit at each step the full run stops at. Every restart must be back at step 0
    // with the opening cash and meter, so nothing half done may carry over, even from the last
    // step.
    for (const int quitAt : {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 16, 17, 18, 19}) {
        // The step reads -1 until the tutorial has come up, and there is no banner to follow
        // before that.
        Until([&] { return step() != -1; });
        while (step() != quitAt) FollowBanner();
        Restart();
        Until([&] { return step() != -1; });
        EXPECT_EQ(step(), 0) << quitAt;
        EXPECT_FLOAT_EQ(GymManager::Cash(), 10000) << quitAt;
        EXPECT_FLOAT_EQ(meter(), 0.35f) << quitAt;
    }
    FollowTutorial();
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);
}

TEST_F(Tutorial, AFirstTreatmentOfAnEarlierGameDoesNotKeepItFromEnding) {
    // Set before the game opens, so the tutorial meets it from its first step.
    Prefs::SetInt("aa", 1);
    Open();
    FollowTutorial();
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);
}

TEST_F(Tutorial, AnEarlyVisitToTheClinicDoesNotKeepItFromEnding) {
    Open();
    while (step() != 6) FollowBanner();
    WalkTo(Room(RoomType::Clinic).pos->position() + kForward);
    // The visit comes before its turn, so it must not have been counted yet.
    EXPECT_EQ(tutorial().tut, 0);
    FollowTutorial();
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);
}

TEST_F(Tutorial, UseGoesOnceItHasTakenItsStep) {
    Open();
    Until([&] { return step() != -1; });
    // The view stays where the step was taken, on the board, the doors, where the mop and the spray stood.
    std::map<int, bool> leftOnScreen;
    while (step() <= 10) {
        // Taken before the move, because the step has usually changed by the time the button is
        // looked at.
        const int taken = step();
        FollowBanner();
        // Two frames let the button react to the new step before it is sampled.
        Step(2);
        if (taken == 3 || taken == 5 || taken == 7 || taken == 10) leftOnScreen[taken] = Visible("interactButton");
    }
    EXPECT_THAT(leftOnScreen, testing::Each(testing::Pair(testing::_, false)));
}

TEST_F(Tutorial, TheFirstHintsWaitBehindThePausePanelAndTheReportsAndWorkOnceTheyClose) {
    Open();
    const struct {
        const char* panel;
        std::function<void()> open;
        const char* close;
    } panels[] = {{"PausePanel", [this] { Tap("pauseButton"); }, "Resume"},
                  {"levelUpPanel",
                   [] {
                       // One level, which a gain counted twice reaches.
                       const int missing =
                           LevelUpManager::instance->Data.Needed(LevelUpManager::Level) - LevelUpManager::Xp();
                       // Rounded up, so that two gains always suffice: with 75 missing, 38 counted
                       // twice makes 76. A single gain would leave the level unfinished and the
                       // panel closed.
                       LevelUpManager::instance->AddXp((missing + 1) / 2);
                   },
                   "CloseLevelUpScreen"},
                  {"DayEndPanel", [] { ui().StartCoroutine(ui().ShowDayEndScreen(0)); }, "CloseDayScreen"}};
    for (const auto& [hinted, hint] : {std::pair{0, "ObjectiveTutorial"}, {1, "CamTutorial"}, {2, "MoveTutorial"}}) {
        // The hint alone is not enough; the test also waits until CamBlock is inactive.
        WaitFor([&] { return step() == hinted && Visible(hint) && !tutorial().CamBlock->activeSelf(); });
        // Measured while the hint is still on top, since the presses below aim at this spot with
        // the panel over it.
        const Vec2 gotIt = CenterOf("SkipBtn");
        for (const auto& [panel, open, close] : panels) {
            open();
            // A frame for what the player sees once the panel has come up.
            WaitFor([&] { return Visible(close); });
            Step();
            EXPECT_THAT(OverThePanel(Named(panel)), testing::IsEmpty()) << hint << " under " << panel;
            // A tap where "Got it" was, and a drag from there, as a look or a walk would start.
            Press(gotIt);
            Release();
            Press(gotIt);
            DragBy({60, 60});
            Release();
            Tap(close);
            WaitFor([&] { return !Named(panel).activeSelf(); });
            // Leaves time for a press that leaked through to the hint to show up as a changed
            // step.
            Wait(2.5f);
            EXPECT_EQ(step(), hinted) << hint << " under " << panel;
            EXPECT_TRUE(Visible(hint)) << hint << " after " << panel;
        }
        // Only now is the hint obeyed, after all three panels, which shows that it still works.
        FollowBanner();
        EXPECT_GT(step(), hinted) << hint;
    }
}

TEST_F(Tutorial, TheFirstHintSaysWhereTheBannerIsInEitherLanguage) {
    for (const char* language : {"English", "Spanish"}) {
        OpenNewGameIn(language);
        Until([] { return step() == 0; });
        Wait(1.5f);
        const std::string hint = Named("ObjectiveTutorial").GetComponentInChildren<Text>()->text;
        const std::string meter = Named("HygieneMeter").GetComponentInChildren<Text>()->text;
        // The hint has to quote the meter's own label, so both texts must be in the same language.
        EXPECT_THAT(hint, testing::HasSubstr(meter)) << language;
        // Wrapping one side in std::string compares the characters; two plain pointers would
        // compare addresses.
        EXPECT_THAT(hint, testing::HasSubstr(language == std::string("English") ? "left" : "izquierda"));
        const Rect banner = The<RectTransform>("Objective").screenRect();
        const Rect under = The<RectTransform>("HygieneMeter").screenRect();
        EXPECT_LT(banner.max.y, under.min.y) << language;
        // The right edge lies left of the middle, which bears out the "left" in the text.
        EXPECT_LT(banner.max.x, Application::screenSize().x / 2.f) << language;
    }
}

/// Wanders, presses whatever is offered and pauses, before each step is done as the banner says.
struct Disobedient : Tutorial, testing::WithParamInterface<uint32_t> {
    // Seeded from the test parameter, so a failing seed repeats the same rolls.
    std::mt19937 chance{GetParam()};

    // The distribution includes both ends, so Roll(4) gives 0 to 3.
    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(chance); }

    /// A widget can be shown and still lie under a panel, which takes the tap.
    bool TapIfOnTop(const char* button) {
        // Tap reports a tap it cannot make by throwing. Here that is an ordinary outcome, so it
        // becomes false and the wandering goes on.
        try {
            Tap(button);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void Misbehave() {
        static const char* const offered[] = {"interactButton", "GarbageButton", "PickupButton",  "BroomButton",
                                              "SprayButton",    "ClinicButton",  "SurgeryButton", "LeaveCounter",
                                              "NamingDone",     "TabletButton",  "SkipBtn",       "procedureButton",
                                              "ZoomButton",     "UnZoomButton",  "Resume",        "CloseLevelUpScreen"};
        // Makes 0 to 3 acts, each of a kind rolled afresh.
        for (int act = Roll(4); act > 0; --act) {
            switch (Roll(4)) {
                case 0:
                    // Visibility is asked again for each button, as the tap before may have
                    // changed the screen. About half of those showing are tapped.
                    for (const char* button : offered)
                        if (Visible(button) && Roll(2)) TapIfOnTop(button);
                    break;
                case 1:
                    // The panel is checked too, because waiting for Resume would be in vain if the
                    // tap did not open it.
                    if (Visible("pauseButton") && TapIfOnTop("pauseButton") && ui().PausePanel->activeSelf()) {
                        Wait(static_cast<float>(Roll(20)) / 10);
                        // The panel fades in before it takes a tap.
                        Until([] { return Visible("Resume"); });
                        Tap("Resume");
                        // The next act or banner move must not start under a closing panel.
                        Until([] { return !ui().PausePanel->activeSelf(); });
                    }
                    break;
                case 2:
                    if (!Visible("JoystickBase")) break;
                    Press("JoystickBase", 5);
                    // Each axis moves by -100 to 99 pixels, so the walk can go in any direction.
                    DragBy({static_cast<float>(Roll(200) - 100), static_cast<float>(Roll(200) - 100)}, 5);
                    Wait(static_cast<float>(Roll(15)) / 10);
                    Release(5);
                    break;
                default:
                    Press(Vec2(Application::screenSize()) / 2.f, 4);
                    DragBy({static_cast<float>(Roll(400) - 200), static_cast<float>(Roll(100) - 50)}, 4);
                    Release(4);
                    break;
            }
        }
    }
};

TEST_P(Disobedient, StillFinishesOnceTheBannersAreFollowed) {
    Open();
    for (int move = 0; gym().IsTutorial; ++move) {
        // The assertion ends the test on a tutorial that makes no progress. The limit is above the
        // 60 of an obedient run, since misbehaving may cost moves.
        ASSERT_LT(move, 80) << "still at step " << step();
        Misbehave();
        FollowBanner();
    }
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);
    // Also disturbs the gap between the two tutorials.
    Misbehave();
    FollowShopTutorial();
    EXPECT_EQ(Prefs::GetInt("ShopTut"), 1);
}

// The end of the range is left out, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, Disobedient, testing::Range(1u, 9u));

}  // namespace
}  // namespace game

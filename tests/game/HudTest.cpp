/*
 * Plays the hospital scene by tapping its widgets and stepping its clock, then compares the
 * screen, the values in `Prefs` and the time scale. A test opens the scene first, mostly with
 * `OpenQuiet`, and writes beforehand the stored values that the scene should find on opening. The
 * tests on `Hud` take up cash, purchases, the pause panel and counter messages. Those on `Levels`
 * mostly swap in a short experience table after opening, so that the points which end a level can
 * be worked out by hand.
 */
#include "game/core/LevelUpManager.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Hud : HospitalTest {
    // Gives the pause panel 0.4 s to come before the first tap and 0.4 s to go after the last. The
    // widgets are tapped in order with no wait between them, so each must be within reach as soon
    // as the one before it is tapped.
    void TapWhilePaused(std::initializer_list<const char*> widgets) {
        Tap("pauseButton");
        Wait(0.4f);
        for (const char* widget : widgets) Tap(widget);
        Tap("Resume");
        Wait(0.4f);
    }
};

TEST_F(Hud, EveryChangeOfCashIsStoredShownAndCounted) {
    Prefs::SetFloat("GymCash", 5);
    OpenQuiet();
    EXPECT_EQ(ui().CashBarText->text, "05.00");
    const Color green(0, 1, 0, 1), red(1, 0, 0, 1);
    // Each row is the new balance, not the difference: from 5 to 30 shows "+25", and setting 5
    // again still shows a green "+0".
    const std::tuple<float, const char*, Color> changes[] = {
        {30, "+25", green}, {5, "-25", red}, {5, "+0", green}, {7.5f, "+2.5", green}};
    for (const auto& [cash, text, color] : changes) {
        GymManager::SetCash(cash);
        // Shorter than the text stays up. A timer left over from the change before would run out
        // within this wait and hide the new text early.
        Wait(1.5f);
        EXPECT_EQ(Prefs::GetFloat("GymCash"), cash);
        EXPECT_TRUE(Visible("CashTransectionText")) << "each change shows for its full time";
        EXPECT_EQ(ui().CashTransectionText->text, text);
        EXPECT_EQ(ui().CashTransectionText->color, color);
    }
    // Gains and losses are summed apart: 25 was spent, and 25 + 0 + 2.5 = 27.5 was earned.
    EXPECT_EQ(Prefs::GetFloat("SpentPerDay"), 25);
    EXPECT_EQ(Prefs::GetFloat("EarningPerDay"), 27.5);
    EXPECT_EQ(Prefs::GetFloat("EarningPerLevel"), 27.5);
    EXPECT_EQ(ui().CashBarText->text, "07.50");
    Wait(1);
    EXPECT_FALSE(Visible("CashTransectionText"));
}

TEST_F(Hud, ThePanelSellsAMachineForExactlyItsPrice) {
    OpenQuiet();
    HospitalRoom& bicycle = Room(RoomType::Bicycle);
    // One cent short is the closest miss. The tap on the disabled button below must then change
    // nothing.
    GymManager::SetCash(bicycle.PurchasePrice - 0.01f);
    ui().OpenPurchasePanel(bicycle);
    EXPECT_FALSE(ui().PurchaseBtn->interactable);
    Tap("PurchaseBtn");
    EXPECT_TRUE(Visible("UnlockWithADBtn") && !ui().UnlockWithADBtn->interactable);
    Tap("ClosePurchasePanel");
    EXPECT_FALSE(bicycle.isPurchased || Visible("PurchasePanel"));

    // With exactly the price in hand the purchase goes through and leaves 0, so the comparison has
    // to let equal amounts pass.
    GymManager::SetCash(bicycle.PurchasePrice);
    ui().OpenPurchasePanel(bicycle);
    EXPECT_EQ(ui().nameText->text, "Bicycle");
    Tap("PurchaseBtn");
    EXPECT_EQ(Prefs::GetInt("Bicycle_purchased_0"), 1);
    EXPECT_EQ(GymManager::Cash(), 0);
    EXPECT_EQ(Prefs::GetInt("xp"), 10);
    EXPECT_FALSE(Visible("PurchasePanel"));
    EXPECT_TRUE(bicycle.Model->activeSelf() && !bicycle.Locked->activeSelf());
}

TEST_F(Hud, AWalletThatShrankSinceTheOfferBuysNothing) {
    OpenQuiet();
    GymManager::SetCash(1000);
    ui().OpenPurchasePanel(Room(RoomType::Bicycle));
    // The button was enabled while there was 1000 to spend, so the purchase has to look at the
    // cash again when it is tapped. The price must lie between 1 and 1000 for this to be tested.
    GymManager::SetCash(1);
    Tap("PurchaseBtn");
    EXPECT_FALSE(Room(RoomType::Bicycle).isPurchased);
    // The error has to be up at first and go after about a second; a wait near 0 would mean that
    // it was not there at all.
    EXPECT_NEAR(WaitFor([] { return !Visible("NotEnoughCashError"); }), 1, kSlack);
}

TEST_F(Hud, ARoomsCallbackRunsOnlyWhenItWasPaidFor) {
    OpenQuiet();
    HospitalRoom& clinic = Room(RoomType::Clinic, 1);
    // The refusal comes first because the second round leaves the room purchased. 299 is one short
    // of the price of 300.
    for (const bool enough : {false, true}) {
        bool called = false;
        GymManager::SetCash(enough ? 300 : 299);
        ui().BuyRoom(300, clinic, [&] { called = true; });
        EXPECT_EQ(called, enough);
        EXPECT_EQ(clinic.isPurchased, enough);
    }
}

TEST_F(Hud, TheFestiveButtonWorksOnTheSecondDayToo) {
    OpenQuiet();
    // The trees go up on the first day and come down on the second. A button that stopped working
    // overnight would leave them standing and fail the second round.
    for (const bool festive : {true, false}) {
        Tap("ChristmasButton");
        Tap(festive ? "ChristmasOn" : "ChristmasOff");
        Wait(1.1f);
        EXPECT_EQ(gym().ChristmasTrees->activeSelf(), festive);
        gym().DayEnded();
        Tap("EndDayBtn");
        Step(2);
        Tap("CloseDayScreen");
    }
}

TEST_F(Hud, TheSprintHelpOpensOverThePausePanelAndClosesBackToIt) {
    OpenQuiet();
    Tap("pauseButton");
    Wait(0.5f);
    Tap("ShowSprintAdPanel");
    EXPECT_TRUE(Visible("SprintPanel"));
    Tap("CloseSprintAdPanel");
    EXPECT_FALSE(Visible("SprintPanel"));
    // This tap works only if the pause panel is still there under the sprint help, and the time
    // scale below shows that closing both leaves the game running.
    Tap("Resume");
    Wait(1);
    EXPECT_FALSE(Visible("PausePanel"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Hud, TheJoysticksModeIsKeptUntilTheDefaultsAreRestored) {
    OpenQuiet();
    const Vec2 rest = CenterOf("JoystickBase");
    // The tap on the sensitivity slider moves it off 15, so that the return to 15 at the end is a
    // real change.
    TapWhilePaused({"CamSensSlider", "JoystickMode", "JoystickMode 2"});
    EXPECT_FALSE(Visible("JoystickBase"));
    // Loading the scene again drops what its objects held, so the hidden joystick must come from
    // the stored mode.
    engine->LoadScene("Brevanor");
    Wait(1);
    EXPECT_FALSE(Visible("JoystickBase"));
    EXPECT_NE(Prefs::GetFloat("CamSensitivity"), 15);

    TapWhilePaused({"DefaultSettings"});
    EXPECT_TRUE(Visible("JoystickBase"));
    EXPECT_EQ(CenterOf("JoystickBase"), rest);
    EXPECT_EQ(Prefs::GetFloat("CamSensitivity"), 15);
}

TEST_F(Hud, ResettingThePlayerFreesTheViewFromAStuckFinger) {
    OpenQuiet();
    // This press is not released anywhere in the test. The reset has to let go of it, or the view
    // could not be turned by another touch.
    Press(Vec2(640, 420), 5);
    TapWhilePaused({"PlayerReset"});
    // The target lies at the camera's own height, so looking at it is a level turn.
    const Vec3 east = ui().FpsCam->transform().position() + kRight * 10.f;
    LookAt(east);
    EXPECT_THAT(player().forward(), IsNear(kRight, 0.05));
    const Vec3 before = player().position();
    WalkTo(before + kRight * 2.f);
    // A walk of 2 units may stop a little short, hence 1.5.
    EXPECT_GT(glm::distance(player().position(), before), 1.5f);
}

TEST_F(Hud, AGenericOfferRunsOnlyItsOwnActionEvenAfterADearMachine) {
    OpenQuiet();
    // Leaves a machine's price and purchase behind in the panel. The bill opened over it must
    // replace both, or the tap would ask for the pool's price.
    ui().OpenPurchasePanel(Room(RoomType::SwimingPool));
    int paid = 0;
    ui().OpenPurchasePanel("Bill 1", 5, [&] { ++paid; }, {});
    EXPECT_TRUE(Visible("FreeCashBtn") && !Visible("UnlockWithADBtn") && !Visible("JoystickBase"));
    Tap("PurchaseBtn");
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Visible("NotEnoughCashError"));
}

TEST_F(Hud, TheMusicSliderSetsMusicAndAmbience) {
    OpenQuiet();
    const auto volumes = [] { return Vec2(sfx().GymMusicSource->volume(), sfx().AmbienceSource->volume()); };
    EXPECT_THAT(volumes(), IsNear(Vec2(0.4f, 0.6f), 1e-5));
    Tap("pauseButton");
    Wait(0.4f);
    // Pressing the middle of the slider sets the music to 0.5. The ambience keeps 0.2 above it, as
    // with 0.4 and 0.6 before.
    Press("MusicSlider");
    EXPECT_THAT(volumes(), IsNear(Vec2(0.5f, 0.7f), 1e-5));
    // The finger is still down and goes far past the left end. At zero both sources fall silent,
    // so the ambience does not stay at 0.2.
    DragBy({-500, 0});
    EXPECT_EQ(volumes(), Vec2(0));
    // The default of 1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetFloat("musicVolume", 1), 0);
}

TEST_F(Hud, TheOpeningHoursShowAfterHoursInThePlayViewAndNeverOverTheTablet) {
    OpenQuiet();
    for (const auto& [hour, shown] : {std::pair{7.f, true}, {12.f, false}, {19.f, true}}) {
        SCOPED_TRACE(fmt::format("at {}:00", hour));
        TimeManager::SetTimeOfDay(hour);
        Step();
        EXPECT_EQ(Visible("customerTimingText"), shown);
        Tap("TabletButton");
        // Read with no wait after the tap, since the label must go as the tablet starts to move
        // and not when it has arrived.
        EXPECT_FALSE(Visible("customerTimingText")) << "as the tablet rises";
        Wait(0.6f);
        EXPECT_FALSE(Visible("customerTimingText"));
        Tap("CloseTablet");
        Wait(0.6f);
        EXPECT_EQ(Visible("customerTimingText"), shown) << "once the tablet has gone";
    }
}

TEST_F(Hud, PausingRightAfterResumingKeepsThePanelUp) {
    OpenQuiet();
    Tap("pauseButton");
    Wait(0.4f);
    Tap("Resume");
    // Called directly so that it comes while the panel is still closing. The end of that closing
    // must not hide the reopened panel, which the wait of a second would bring to light.
    ui().PauseGame();
    Wait(1);
    EXPECT_TRUE(Visible("Resume"));
}

TEST_F(Hud, TheCounterSaysOneLineAtATimeAndIgnoresAnEmptyOne) {
    OpenQuiet();
    const std::string line = sfx().PlayRandomCounterSounds();
    gym().CounterMessage(line);
    Wait(0.5f);
    // Asked for while the first line is still being said. It must be dropped: the first line has
    // to come out whole, and silence has to follow it.
    gym().CounterMessage(sfx().PlayRandomCounterSounds());
    WaitFor([&] { return gym().Message->text == line; }, 2);
    WaitFor([] { return gym().Message->text.empty() && !sfx().counter->isPlaying(); }, 3);
    sfx().counterSounds.clear();
    EXPECT_EQ(sfx().PlayRandomCounterSounds(), "");
}

TEST_F(Hud, AFinishedCounterMessageDoesNotWipeTheNextOne) {
    OpenQuiet();
    gym().CounterMessage("one");
    Wait(2.5f);
    // Comes 2.5 s after the first message, when the clean-up of that one may still be due. The new
    // text has to appear whole in spite of it.
    gym().CounterMessage("another");
    WaitFor([] { return gym().Message->text == "another"; }, 2.2f);
}

TEST_F(Hud, StoredChoicesThatNoLongerExistFallBackToTheFirst) {
    // 99 lies past the end of each list and is stored before the scene opens, because that is when
    // the choices are applied.
    for (const char* key : {"Logo", "Floor", "Roof"}) Prefs::SetInt(key, 99);
    OpenQuiet();
    EXPECT_EQ(ui().gymLogoImg->sprite, ui().logoSprites[0]);
    EXPECT_EQ(ui().FloorMat->sharedMaterial, ui().FloorMats[0]);
}

struct Levels : HospitalTest {
    // Opens the scene first, as the manager whose table is replaced belongs to it. The points are
    // written straight to `Prefs`, so they are not doubled like a gain.
    void Start(std::vector<int> table, int xp) {
        OpenQuiet();
        levels().Data = LevelXpData(std::move(table));
        Prefs::SetInt("xp", xp);
    }
    static LevelUpManager& levels() { return *LevelUpManager::instance; }
    // The level is stored from 0 and shown from 1: a stored 1 reads "Level 2".
    static std::pair<int, int> stored() { return {Prefs::GetInt("level"), Prefs::GetInt("xp")}; }
};

TEST_F(Levels, AGainCountsTwiceAndCarriesIntoTheNextLevel) {
    Start({40, 60}, 36);
    // 36 + 2 * 5 = 46 points; the first entry takes 40 and 6 are left towards the 60 of the next.
    levels().AddXp(5);
    EXPECT_EQ(stored(), std::pair(1, 6));
    EXPECT_EQ(levels().XpText->text, "6 / 60");
    EXPECT_EQ(levels().LevelText->text, "Level 2");
    EXPECT_NEAR(WaitFor([] { return Visible("levelUpPanel"); }), 3, kSlack);
    EXPECT_EQ(ui().LevelText->text, "LEVEL 02");
    Tap("CloseLevelUpScreen");
    Wait(5);
    EXPECT_FALSE(Visible("levelUpPanel"));
}

TEST_F(Levels, ALevelEndsExactlyAtItsEntry) {
    const struct {
        int xp;
        std::pair<int, int> after;
    } cases[] = {{29, {0, 39}}, {30, {1, 0}}};
    // 29 + 10 = 39 stays a point below the entry of 40, while 30 + 10 = 40 ends the level with
    // nothing left over. The order matters, because the second case starts from the level that the
    // first left at 0.
    for (const auto& [xp, after] : cases) {
        Start({40, 60}, xp);
        levels().AddXp(5);
        EXPECT_EQ(stored(), after) << "from " << xp;
        Wait(4);
        EXPECT_EQ(Visible("levelUpPanel"), after.first == 1) << "from " << xp;
    }
}

TEST_F(Levels, TimeStandsStillUntilTheLastScreenOverItIsClosed) {
    // A level reached in the very frame that the day is ended or the game paused brings its screen over the other.
    const std::pair<const char*, const char*> screens[] = {{"EndDayBtn", "CloseDayScreen"}, {"pauseButton", "Resume"}};
    int stacked = 0;
    for (const auto& [open, close] : screens) {
        // The level's screen is due 3 s after the gain, which is 180 frames. The button acts on
        // release, so the sweep puts the tap in the last few frames before the screen and on the
        // frame itself.
        for (int frame = 175; frame <= 180; ++frame) {
            SCOPED_TRACE(fmt::format("{} after {} frames", open, frame));
            engine.emplace(clock);
            Prefs::SetInt("MartTutorial", 1);
            Start({40, 60}, 39);
            gym().DayEnded();
            Wait(1);
            levels().AddXp(5);
            Press(open);
            Step(frame);
            Release();
            Wait(0.5f);
            stacked += Visible("levelUpPanel") && (Visible("DayEndPanel") || Visible("PausePanel"));
            // The topmost first, each as it comes.
            for (int round = 0; round < 3; ++round) {
                // The level's screen is tried first because it lies on top. One screen is closed
                // per round, and the wait after it lets the next come into reach.
                for (const char* widget : {"CloseLevelUpScreen", close}) {
                    if (!Visible(widget)) continue;
                    EXPECT_EQ(Time::timeScale(), 0);
                    Tap(widget);
                    break;
                }
                Wait(0.5f);
            }
            EXPECT_EQ(Time::timeScale(), 1);
            EXPECT_FALSE(Visible("levelUpPanel") || Visible("DayEndPanel") || Visible("PausePanel"));
        }
    }
    // Guards the sweep itself, which could otherwise pass without two screens ever having been up
    // together.
    EXPECT_GE(stacked, 2) << "each screen once came with the level's";
}

TEST_F(Levels, TheFestiveCurtainLiftsFromALevelsScreen) {
    Start({40, 60}, 39);
    levels().AddXp(5);
    // Half a second before the report is due, so that it stops the time while the festive curtain
    // is still down. A curtain lifted by game time would then hang there.
    Wait(2.5f);
    Tap("ChristmasButton");
    Tap("ChristmasOn");
    WaitFor([] { return Visible("levelUpPanel"); });
    Wait(1);
    EXPECT_FALSE(Visible("Loading")) << "over the report, which stops the time";
    Tap("CloseLevelUpScreen");
    EXPECT_TRUE(gym().ChristmasTrees->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Levels, OneGainCanPassSeveralLevelsAndTheTablesEnd) {
    Start({10, 20, 50}, 0);
    // 2 * 20 = 40 points: 10 end the first level, 20 the second, and 10 remain at level 2.
    levels().AddXp(20);
    EXPECT_EQ(stored(), std::pair(2, 10));
    // 10 + 150 = 160 points. Past the end of the table its last entry goes on counting, so 50 is
    // taken off three times, leaving 10 at level 5.
    levels().AddXp(75);
    EXPECT_EQ(stored(), std::pair(5, 10));
    // Sets the points as given, without doubling them or touching the level.
    levels().SetXp(3);
    EXPECT_EQ(stored(), std::pair(5, 3));
}

TEST_F(Levels, EachLevelOfOneGainBringsItsOwnScreenInTurn) {
    Prefs::SetInt("CustomersPerLevel", 4);
    Prefs::SetFloat("EarningPerLevel", 100);
    Start({10, 20, 50}, 0);
    levels().AddXp(20);
    // The second has waited its 3 s with the first, and comes as soon as the first is closed.
    const struct {
        float after;
        const char *level, *customers, *earned;
        size_t news;
    } screens[] = {{3, "LEVEL 02", "4", "100.00$", 1}, {0, "LEVEL 03", "0", "00.00$", 2}};
    // If the two messages were alike, the check of the news below could not tell one level's
    // screen from the other's.
    ASSERT_NE(ui().LicencesMsgs.at(1), ui().LicencesMsgs.at(2));
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.level);
        EXPECT_NEAR(WaitFor([] { return Visible("levelUpPanel"); }), screen.after, kSlack);
        Wait(1);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(ui().LevelText->text, screen.level);
        EXPECT_EQ(ui().LevelCustomersText->text, screen.customers);
        EXPECT_EQ(ui().LevelEarningsText->text, screen.earned);
        std::string news = ui().LicencesMsgs.at(screen.news);
        std::ranges::replace(news, '-', '\n');
        EXPECT_EQ(ui().LicencesText->text, news);
        Tap("CloseLevelUpScreen");
    }
    Wait(5);
    EXPECT_FALSE(Visible("levelUpPanel"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Levels, TheCardShowsTheStoredPointsFromTheFirstFrameAndFillsItsBarAfterAMoment) {
    Prefs::SetInt("level", 2);
    Prefs::SetInt("xp", 12);
    Open();
    const int needed = levels().Data.Needed(2);
    const std::string points = fmt::format("12 / {}", needed);
    // Samples every tenth frame from 1 to 221. The text must be right from the start, while the
    // bar stays empty all that time.
    for (int frame = 0; frame < 230; frame += 10, Step(10)) {
        SCOPED_TRACE(fmt::format("frame {}", frame + 1));
        ASSERT_EQ(levels().XpText->text, points);
        ASSERT_EQ(levels().LevelText->text, "Level 3");
        ASSERT_EQ(levels().LevelBar->fillAmount(), 0);
    }
    Wait(1);
    EXPECT_EQ(levels().XpText->text, points);
    EXPECT_FLOAT_EQ(levels().LevelBar->fillAmount(), 12.f / static_cast<float>(needed));
}

TEST_F(Levels, ATableThatCouldNeverBeFinishedIsRefused) {
    // An entry of 0 takes nothing off the points and a negative one adds to them, so passing
    // levels would not come to an end. An empty table has no last entry to go on with.
    for (const std::vector<int>& table : {std::vector<int>{}, {10, 0}, {-1, 10}})
        EXPECT_THROW(LevelXpData{table}, std::invalid_argument);
}

TEST_F(Levels, TheExperienceKeyIsForDevelopersOnly) {
    for (const bool developer : {false, true}) {
        engine.emplace(clock);
        Open({.developer = developer});
        SetKey(Key::S, true);
        Step(3);
        EXPECT_EQ(Prefs::GetInt("xp"), developer ? 10 : 0);
    }
}

}  // namespace
}  // namespace game

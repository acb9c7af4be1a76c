/*
 * Checks the opening tutorial, the shop lesson and the licence lesson by playing them through a
 * scripted player. Progress lives in a step number that the tests read and sometimes set by hand,
 * while saved preferences decide which lesson is still to come. Those preferences are therefore
 * written or deleted before the game opens. The shop lesson also locks the tablet's close button,
 * so many tests ask whether it is given back on every route they try.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ScrollView.h"
#include "game/core/LevelUpManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "game/tutorial/TutorialTrigger.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

/// A new game whose tutorial has begun and waits for the first objective to be dismissed.
struct TutorialSteps : ScriptedPlayer {
    // The saved marks have to go before Begin opens the game, so that it starts as one in which
    // neither lesson has been finished.
    TutorialSteps() {
        Prefs::DeleteKey("MartTutorial");
        Prefs::DeleteKey("ShopTut");
    }

    void Begin() {
        Open();
        Until([] { return tutorial().step == 0; });
    }
    // Returns a reference, which lets a test jump to a step by assigning to it instead of playing
    // up to it.
    static int& step() { return tutorial().step; }
};

TEST_F(TutorialSteps, EachBodyLeadsToTheNextStepThatWaitsForThePlayer) {
    Begin();
    // Bodies that only count, and those that jump over a number nothing waits at.
    const std::pair<int, int> moves[] = {{8, 9},   {11, 12}, {13, 14}, {14, 15}, {20, 21},
                                         {23, 24}, {7, 9},   {10, 12}, {12, 15}, {40, 41}};
    // Starting from 7, for instance, Continue must land on 9, because nothing waits at 8. Starting
    // from 8 it also lands on 9, by plain counting.
    for (const auto& [from, to] : moves) {
        step() = from;
        tutorial().Continue();
        EXPECT_EQ(step(), to) << from;
    }
}

TEST_F(TutorialSteps, TheFreeClinicAndPickUpsOutOfTurnLeaveItWhereItIs) {
    Begin();
    // A second start would tick the first banner away as soon as it came in.
    Wait(1.5f);
    EXPECT_EQ(TimesPlayed("happy"), 0);
    EXPECT_FLOAT_EQ(ui().GarbageFill->fillAmount(), 0.35f);
    EXPECT_TRUE(Room(RoomType::Clinic).isPurchased);
    tutorial().Continue();
    ASSERT_EQ(step(), 1);
    // The board and the tools answer only at their own steps, even when they can be seen.
    // The joystick is not handed out yet.
    const auto lookAt = [&](const GameObject& thing, Vec2 from) {
        // Puts the player down, turns the view to the centre of the thing's collider and lets two
        // frames pass before asking whether the interact button is offered.
        Teleport(from);
        LookAt(thing.GetComponent<Collider>()->worldCenter());
        Step(2);
        return Visible("interactButton");
    };
    EXPECT_FALSE(lookAt(*tutorial().ForSaleBoard->FindChild("GymForSale"), {-3.6f, 13.2f}));
    for (GameObject* tool : {tutorial().Broom, tutorial().Spray}) {
        // The tool is shown by force, so that a missing button can only come from the step and not
        // from the tool being hidden.
        Show(tool);
        const Vec3 at = tool->transform().position();
        EXPECT_FALSE(lookAt(*tool, {at.x, at.z - 1.2f})) << tool->name;
    }
    // Closing the language panel must not count as progress, so the step has to stay at 1.
    ui().SetLanguagePanel(true);
    Tap("LanguageDone");
    EXPECT_EQ(step(), 1);
}

TEST_F(TutorialSteps, WhatThePlayerAlreadyLooksAtIsOfferedWhenItsStepComes) {
    Begin();
    Teleport({0, -3.8f});
    LookAt(counter().transform().position() + kUp * 1.3f);
    // The player faces the counter before its step has come. Neither position nor view changes
    // afterwards, so the button that appears after Continue must come from the change of step and
    // not from a fresh look.
    step() = 15;
    Step(2);
    EXPECT_FALSE(Visible("interactButton"));
    tutorial().Continue();
    Step(2);
    EXPECT_TRUE(Visible("interactButton"));
}

TEST_F(TutorialSteps, TheStoreLessonEndsTheTutorialWithItsPurchase) {
    Begin();
    Prefs::SetFloat("GymCash", 500);
    step() = 19;
    // The rows are filled in some time after opening. Both front() and at(1) below need them to
    // exist.
    Until([] { return !ShopManager::instance->shopItems.empty(); });
    // From 19 the body goes to 21 directly, as 20 is a number at which nothing waits.
    tutorial().Continue();
    EXPECT_EQ(step(), 21);
    // Nothing on the way to the clinic leads here; the lesson starts with the tablet open.
    tablet().OpenTablet();
    OpenTablet(TabletHandler::kMachines);
    const auto& rows = ShopManager::instance->shopItems;
    // During the lesson just the first row can be bought and the list cannot be scrolled, so the
    // player cannot lose the row that the finger points at.
    EXPECT_TRUE(rows.front()->GetComponent<ShopItem>()->button->interactable);
    EXPECT_FALSE(rows.at(1)->GetComponent<ShopItem>()->button->interactable);
    EXPECT_FALSE(tutorial().StoreScroll->vertical);
    EXPECT_TRUE(tutorial().itemFinger->activeInHierarchy());

    // Choosing the row moves 21 to 22, frees the scrolling again and shows the finger for the
    // purchase button.
    TapWidget(*rows.front());
    EXPECT_EQ(step(), 22);
    EXPECT_TRUE(tutorial().StoreScroll->vertical);
    EXPECT_TRUE(tutorial().PurchaseFinger->activeInHierarchy());
    // The purchase itself ends the tutorial: the flag drops, the saved mark is written, the day
    // cycle runs and the staff tab can be used.
    TapWidget(ui().PurchaseBtn->gameObject());
    EXPECT_FALSE(gym().IsTutorial);
    EXPECT_EQ(Prefs::GetInt("MartTutorial"), 1);
    EXPECT_TRUE(TimeManager::instance->IsDayCycleOn);
    EXPECT_TRUE(tablet().HeaderButtons[TabletHandler::kStaff]->interactable);
}

TEST_F(TutorialSteps, AZoneMovesItOnOnlyForThePlayerAndAtItsStep) {
    Begin();
    // The two spots are 4.4 apart along x, well beyond the 1.6 box, so teleporting between them
    // really leaves and enters the zone.
    const Vec2 inside{3, 14}, outside{-1.4f, 14};
    GameObject& zone = Node("Zone", nullptr, {inside.x, kFloorLevel + 1, inside.y});
    zone.AddComponent<Collider>(Shape::Box(Vec3(1.6f)), Collider::Mode::Trigger);
    // The trigger is bound to step 0, the step at which Begin leaves the tutorial.
    zone.AddComponent<TutorialTrigger>(0);
    // The crate starts 2 above the centre of the zone, so it has to fall through it. A trigger
    // that reacted to any body would move the step on.
    GameObject& crate = Node("Crate", nullptr, zone.transform().position() + kUp * 2.f);
    crate.AddComponent<Collider>(Shape::Box(Vec3(0.3f)));
    crate.AddComponent<Rigidbody>(false);
    Wait(1.5f);
    EXPECT_EQ(step(), 0) << "a crate fell through it";
    Teleport(inside);
    EXPECT_EQ(step(), 1);
    // The step is now 1, so entering the zone a second time must change nothing.
    Teleport(outside);
    Teleport(inside);
    EXPECT_EQ(step(), 1) << "entered again at another step";
}

/// The tutorial is done; the shop lesson is not.
struct ShopLesson : ScriptedPlayer {
    // Only the mark of the shop lesson is removed; the one of the main tutorial stays as the base
    // fixture leaves it.
    ShopLesson() { Prefs::DeleteKey("ShopTut"); }

    static const GameObject& FirstRow() { return *ShopManager::instance->shopItems.front(); }
    static bool CanLeaveTheTablet() { return tablet().closeButton->interactable; }
    // The cash is saved before the game opens. The 10.5 seconds let the lesson put up its hint, so
    // the tablet opened afterwards is the one the lesson waits for.
    void Begin(float cash) {
        Prefs::SetFloat("GymCash", cash);
        Open();
        Wait(10.5f);
        OpenTablet(TabletHandler::kMachines);
    }
};

TEST_F(ShopLesson, WaitsForTheRegisterToClose) {
    Open();
    OpenRegister();
    // This is longer than the 10.5 seconds after which the hint is up elsewhere, so its absence
    // here is due to the open register.
    Wait(12);
    EXPECT_FALSE(tutorial().TabFinger->activeSelf());
    Tap("LeaveCounter");
    Wait(1.5f);
    EXPECT_TRUE(tutorial().TabFinger->activeInHierarchy());
    // A closed lock on the tablet shows that the delayed lesson has really taken over, and not
    // just put up its finger.
    OpenTablet(TabletHandler::kMachines);
    EXPECT_FALSE(CanLeaveTheTablet());
}

TEST_F(ShopLesson, GivesTheTabletBackWhateverComesOfTheOffer) {
    Begin(1000);
    EXPECT_FALSE(CanLeaveTheTablet());
    TapWidget(FirstRow());
    // The offer is turned down, so the tablet must be freed while the saved mark stays at 0.
    TapWidget(Named("ClosePurchasePanel"));
    Step();
    EXPECT_TRUE(CanLeaveTheTablet()) << "closed";
    EXPECT_EQ(Prefs::GetInt("ShopTut"), 0) << "so that it comes again";
}

TEST_F(ShopLesson, GivesTheTabletBackWhenAnotherOfferTakesItsPlace) {
    Begin(1000);
    TapWidget(FirstRow());
    // A second offer replaces the first without the first being closed. A lesson that listened
    // only for the close button would keep the tablet locked.
    ui().OpenPurchasePanel(Room(RoomType::MassageChair));
    Step();
    EXPECT_TRUE(CanLeaveTheTablet());
}

TEST_F(ShopLesson, GivesTheTabletBackWhenTheSeatsAreTooDear) {
    // With 20 in cash the seats cannot be paid for. Closing the offer is the way left to the
    // player, and it has to unlock the tablet.
    Begin(20);
    TapWidget(FirstRow());
    EXPECT_FALSE(ui().PurchaseBtn->interactable);
    TapWidget(Named("ClosePurchasePanel"));
    Step();
    EXPECT_TRUE(CanLeaveTheTablet());
}

TEST_F(ShopLesson, EndsAtOnceWhenTheSeatsAreBought) {
    // The seats are marked as bought before the game opens, so the lesson has nothing left to sell
    // and must finish without a tap.
    Prefs::SetInt("SittingArea_purchased_1", 1);
    Begin(1000);
    EXPECT_TRUE(CanLeaveTheTablet());
    EXPECT_FALSE(tutorial().itemFinger->activeSelf());
    EXPECT_EQ(Prefs::GetInt("ShopTut"), 1);
    Wait(2.5f);
    EXPECT_FALSE(tutorial().objective->activeSelf()) << "its banner stays";
}

TEST_F(ShopLesson, KeepsTheLevelCardAwayOverTheTabletUntilNoGoalFollows) {
    // Gives the text key of the goal on show, or an empty string while no goal is visible.
    const auto banner = [] { return tutorial().objective->activeInHierarchy() ? tutorial().ObjTextLoc->term : ""; };
    Begin(1000);
    // Every frame from the open tablet, through the tick, until the next goal rests.
    for (int frame = 0; banner() != "Buy waitingarea for patients" || BannerMoving(); ++frame) {
        ASSERT_LT(frame, 300);
        ASSERT_TRUE(tablet().Tablet->activeSelf());
        EXPECT_FALSE(Visible("Identity")) << "frame " << frame << ", banner \"" << banner() << '"';
        Step();
    }
    TapWidget(FirstRow());
    TapWidget(ui().PurchaseBtn->gameObject());
    // The last goal is ticked away, and the card comes back over the tablet.
    WaitFor([] { return Visible("Identity"); }, 3);
    EXPECT_TRUE(tablet().Tablet->activeSelf());
    EXPECT_EQ(banner(), "");
}

/// With the lesson's hint up, the tablet opened some other way than the lesson's own.
struct OtherWayIn : ShopLesson, testing::WithParamInterface<std::string> {
    // Each way must end with the tablet on screen, but reached through something other than the
    // tablet button.
    void OpenIt() {
        if (GetParam() == "counter") {
            OpenShopCounter();
            Tap("Option Water");  // none on the racks
            return;
        }
        // These come back to the tablet once their panel is done with.
        const bool naming = GetParam() == "naming";
        OpenTablet(TabletHandler::kHospital);
        // Tapping the matching done button closes the panel that was just opened, after which the
        // tablet returns.
        Tap(naming ? "OpenNaming" : "OpenDecor");
        Tap(naming ? "NamingDone" : "CustomDoneBtn");
    }
};

TEST_P(OtherWayIn, LeavesTheTabletClosableAndTheLessonToCome) {
    Prefs::SetInt("ShopLicense", 1);
    Prefs::SetFloat("GymCash", 1000);
    Open();
    Wait(10.5f);
    ASSERT_TRUE(tutorial().TabFinger->activeInHierarchy());
    OpenIt();
    // The active tablet alone is not enough as a sign, because a naming or decor panel may still
    // be on its way out.
    Until([] { return tablet().Tablet->activeSelf() && !Visible("NamingDone") && !Visible("CustomDoneBtn"); });
    Wait(1);
    TapWidget(tablet().closeButton->gameObject());
    Wait(1);
    EXPECT_FALSE(tablet().Tablet->activeSelf());
    EXPECT_TRUE(Visible("pauseButton") && Visible("TabletButton") && Visible("JoystickBase"));

    // The earlier closing must not have used up the lesson. Opened in the usual way, the tablet is
    // locked again, and the purchase completes the lesson.
    OpenTablet(TabletHandler::kMachines);
    EXPECT_FALSE(CanLeaveTheTablet()) << "the lesson's own tablet";
    TapWidget(FirstRow());
    TapWidget(ui().PurchaseBtn->gameObject());
    EXPECT_EQ(Prefs::GetInt("ShopTut"), 1);
    EXPECT_TRUE(CanLeaveTheTablet());
}

// The parameter serves as the end of the test's name, so the values must be distinct and made of
// characters that are valid there.
INSTANTIATE_TEST_SUITE_P(ShopLesson, OtherWayIn, testing::Values("counter", "naming", "decor"),
                         [](const auto& info) { return info.param; });

struct LicenceLesson : ScriptedPlayer {
    // Takes a snapshot of which licence rows can be tapped, in the order of the items, so that two
    // moments can be compared as a whole.
    static std::vector<bool> Rows() {
        std::vector<bool> open;
        for (const LicenseItem* item : LicenseManager::instance->items) open.push_back(item->Button->interactable);
        return open;
    }
};

TEST_F(LicenceLesson, BeginsWithTheReportThatOpensTheFirstMachineLicence) {
    // The game starts one level short of the licence, so the next level-up is the one that opens
    // it.
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::MachinesLvl2License) - 1);
    OpenQuiet();
    // A gain is counted twice, so half of what the level needs is enough to fill it.
    LevelUpManager::instance->AddXp(LevelUpManager::instance->Data.Needed(LevelUpManager::Level) / 2);
    WaitFor([] { return ui().levelUpPanel->activeSelf(); });
    // The lesson must hold still while the report is up and begin when it is closed.
    EXPECT_EQ(tutorial().LicenceStep, 0);
    Tap("CloseLevelUpScreen");
    EXPECT_EQ(tutorial().LicenceStep, 1);
    EXPECT_TRUE(tutorial().TabFinger->activeInHierarchy());
    OpenTablet(TabletHandler::kMachines);
    EXPECT_TRUE(tablet().closeButton->interactable);
    // Opening the licence screen takes the lesson to 3, and picking the first licence takes it to
    // 4 with the offer open.
    TapWidget(tutorial().LicenseButton->gameObject());
    EXPECT_EQ(tutorial().LicenceStep, 3);
    TapWidget(LicenseManager::instance->items.front()->gameObject());
    EXPECT_EQ(tutorial().LicenceStep, 4);
    EXPECT_TRUE(ui().PurchasePanel->activeSelf());
}

TEST_F(LicenceLesson, WaitsForTheLastScreenOfAGainThatPassesTwoLevels) {
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::MachinesLvl2License) - 2);
    OpenQuiet();
    const LevelXpData& table = LevelUpManager::instance->Data;
    const int twoLevels = table.Needed(LevelUpManager::Level) + table.Needed(LevelUpManager::Level + 1);
    // Rounding up matters. If the two levels needed 75 together, adding 37 would count as 74 and
    // fall one short, while 38 counts as 76.
    LevelUpManager::instance->AddXp((twoLevels + 1) / 2);  // counted twice
    // Closing the first report must leave the lesson at 0, because a second one follows. Closing
    // the second takes it to 1.
    for (const int step : {0, 1}) {
        WaitFor([] { return ui().levelUpPanel->activeSelf(); });
        EXPECT_EQ(tutorial().LicenceStep, 0);
        Tap("CloseLevelUpScreen");
        EXPECT_EQ(tutorial().LicenceStep, step);
    }
    EXPECT_TRUE(tutorial().TabFinger->activeInHierarchy());
}

TEST_F(LicenceLesson, LeavesEveryRowAsItFoundIt) {
    // Some rows open and some still locked.
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::ProductsLvl2License));
    Prefs::SetInt(ToString(LicensesPrefs::WorkersLicense), 1);
    OpenQuiet();
    Wait(0.6f);
    const std::vector<bool> before = Rows();
    // The snapshot must hold both open and locked rows. With rows of one kind, a lesson that set
    // them all alike at its end would pass unnoticed.
    ASSERT_THAT(before, testing::AllOf(testing::Contains(true), testing::Contains(false)));
    tutorial().LicenseTutorial();
    OpenTablet(TabletHandler::kMachines);
    TapWidget(tutorial().LicenseButton->gameObject());
    const std::vector<bool> during = Rows();
    // The first row is left out, since it is the one the lesson wants tapped; the others must be
    // locked meanwhile.
    EXPECT_THAT(std::vector(during.begin() + 1, during.end()), testing::Each(false));
    TapWidget(LicenseManager::instance->items.front()->gameObject());
    // The offer is declined, so no purchase changes the rows and the two snapshots must match
    // exactly.
    TapWidget(Named("ClosePurchasePanel"));
    EXPECT_EQ(Rows(), before);
}

}  // namespace
}  // namespace game

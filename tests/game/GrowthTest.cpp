/*
 * Plays through what a hospital grows by: machines, licences, rooms, bills, levels and
 * satisfaction. Purchases go through the same screens a player uses, and many are tried first with
 * too little money or too low a level. The scene is then often reopened on the stored preferences
 * to see that the result lasted. Helpers find the row or card belonging to a room or licence, so
 * the cases do not depend on screen positions.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Assets.h"
#include "engine/platform/RecordingServices.h"
#include "engine/ui/Canvas.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "game/core/RoomPurchase.h"
#include "game/player/GarbageHandler.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using enum LicensesPrefs;
using testing::HasSubstr;

struct Growth : ScriptedPlayer {
    static constexpr int kTopLevel = 50;

    // The level and the cash are stored before the scene opens, since it starts from them.
    void OpenRich() {
        Prefs::SetInt("level", kTopLevel);
        Prefs::SetFloat("GymCash", 1e5f);
        OpenQuiet();
    }
    // Opens the scene again on what was stored. Rooms and rows found earlier belong to the old
    // scene, so the cases look them up anew after this.
    void Restart() {
        OpenQuiet();
        Wait(2.1f);
    }
    void ReachLevel(int level) {
        // Adding one point at a time stops exactly at the level wanted, without knowing how many
        // points it takes.
        LevelUpManager& levels = *LevelUpManager::instance;
        while (LevelUpManager::Level < level) levels.AddXp(1);
    }
    /// Closes the level-up screens that come before that of the level reached, and reads its news.
    std::string NewsOfTheLevelReached() {
        // Level counts from zero but the screen counts from one, so Level 4 is announced as "LEVEL
        // 05".
        const std::string title = fmt::format("LEVEL {:02}", LevelUpManager::Level + 1);
        WaitFor([&] {
            if (Visible("levelUpPanel") && ui().LevelText->text == title) return true;
            DismissReport();
            return false;
        });
        return ui().LicencesText->text;
    }
    /// Tries a purchase with a cent too little, which must change nothing, and then with just enough.
    void ExpectSoldFor(float price, const std::function<bool()>& buy) {
        // Experience is compared as well, so that a refused purchase cannot hand out points.
        const int xp = Prefs::GetInt("xp");
        GymManager::SetCash(price - 0.01f);
        EXPECT_FALSE(buy());
        EXPECT_EQ(GymManager::Cash(), price - 0.01f);
        EXPECT_EQ(Prefs::GetInt("xp"), xp);
        GymManager::SetCash(price);
        EXPECT_TRUE(buy());
        // The exact price must leave exactly nothing, which also shows that it was charged once.
        EXPECT_EQ(GymManager::Cash(), 0);
    }

    static LicenseItem& RowOf(LicensesPrefs licence) { return *LicenseManager::instance->GetLicenseItemData(licence); }
    static ShopItem& RowOf(const HospitalRoom& machine) {
        // Compares addresses, so the machine has to be the very object the row refers to and not
        // an equal one.
        const auto sells = [&](const GameObject* row) { return row->GetComponent<ShopItem>()->machine == &machine; };
        return *FirstOf(ShopManager::instance->shopItems, sells)->GetComponent<ShopItem>();
    }
    static RoomPurchase& CardOf(const HospitalRoom& room) {
        return *room.gameObject().GetComponentInParent<RoomPurchase>();
    }
    /// What reception asks for a room, as the data says; needs no scene.
    static int PriceInData(const HospitalRoom& room) {
        const nlohmann::json hospital = Assets::LoadJson("hospital.json");
        for (const nlohmann::json& entry : hospital.at("rooms"))
            if (entry.at("type") == ToString(room.type) && entry.at("id") == room.Id) return entry.at("price");
        // A missing entry fails loudly instead of returning a price that looks real.
        throw std::invalid_argument("no room " + ToString(room.type));
    }
    static BillsHandler& bills() { return *BillsHandler::instance; }
    /// The listed bills, from the top of the screen down.
    static std::vector<const BillItem*> ListedRows() {
        // A copy, so that sorting for the screen leaves the order of the handler's own list alone.
        auto rows = bills().Bills;
        // Screen y grows upwards, so the greatest comes first to read from the top down.
        std::ranges::sort(rows, std::greater(),
                          [](const GameObject* row) { return row->GetComponent<RectTransform>()->screenRect().min.y; });
        std::vector<const BillItem*> listed;
        for (const GameObject* row : rows) listed.push_back(row->GetComponent<BillItem>());
        return listed;
    }
    static std::vector<int> ListedDays() {
        std::vector<int> days;
        for (const BillItem* bill : ListedRows()) days.push_back(bill->day);
        return days;
    }
};

TEST_F(Growth, TheStoreOpensWithCheapSeatsAndSellsThemOnce) {
    Restart();
    const auto& rows = ShopManager::instance->shopItems;
    for (const GameObject* row : rows) {
        const HospitalRoom& machine = *row->GetComponent<ShopItem>()->machine;
        EXPECT_FALSE(machine.isRoom || machine.type == RoomType::SwimingPool);
    }
    const HospitalRoom& seats = Room(RoomType::SittingArea, 1);
    ASSERT_EQ(rows.at(0)->GetComponent<ShopItem>(), &RowOf(seats));
    EXPECT_LE(seats.PurchasePrice, 200);
    ExpectSoldFor(seats.PurchasePrice, [&] { return BuyMachine(seats); });
    // With plenty of cash the refusal can only come from the seats being owned already.
    GymManager::SetCash(1e5f);
    EXPECT_FALSE(BuyMachine(seats));

    Restart();
    EXPECT_TRUE(Room(RoomType::SittingArea, 1).Model->activeSelf());
    EXPECT_TRUE(RowOf(Room(RoomType::SittingArea, 1)).purchased->activeSelf());
    EXPECT_FALSE(BuyMachine(Room(RoomType::SittingArea, 1)));
}

TEST_F(Growth, AMachineStaysLockedUntilItsLicenceIsBought) {
    OpenRich();
    const HospitalRoom& bike = Room(RoomType::Bicycle);
    EXPECT_FALSE(BuyMachine(bike));
    EXPECT_EQ(RowOf(bike).LevelLock->GetComponentInChildren<Text>()->text, RowOf(bike.License).gameObject().name);
    // Refreshing the store must not lift the lock while the licence is missing.
    ShopManager::instance->checkPurchaseStatus();
    EXPECT_FALSE(BuyMachine(bike));
    EXPECT_TRUE(BuyLicence(bike.License));
    // The lock goes with the purchase itself, without another refresh.
    EXPECT_FALSE(RowOf(bike).LevelLock->activeSelf());
    EXPECT_TRUE(BuyMachine(bike));
}

TEST_F(Growth, EveryLicenceOpensAtTheLevelThatAnnouncesItAndLasts) {
    OpenQuiet();
    auto rows = LicenseManager::instance->items;
    ASSERT_EQ(rows.size(), 9);
    // A stable sort keeps licences of equal level in their order. They share one announcement,
    // which is why the news is kept across rows.
    std::ranges::stable_sort(rows, {}, [](const LicenseItem* row) { return row->levelToUnlock; });
    std::string news;
    for (const LicenseItem* row : rows) {
        SCOPED_TRACE(row->gameObject().name);
        // levelToUnlock counts from one like the level screen, hence the minus one. Rows whose
        // level has already been reached skip the waiting.
        if (const int level = row->levelToUnlock - 1; LevelUpManager::Level < level) {
            // One level short, with the full price in hand, so that only the level can be the
            // reason for the refusal.
            ReachLevel(level - 1);
            GymManager::SetCash(row->Price);
            EXPECT_FALSE(BuyLicence(row->PurchasePref));
            ReachLevel(level);
            news = NewsOfTheLevelReached();
        }
        EXPECT_THAT(news, HasSubstr(row->gameObject().name));
        ExpectSoldFor(row->Price, [&] { return BuyLicence(row->PurchasePref); });
    }
    for (const bool restarted : {false, true}) {
        if (restarted) Restart();
        for (const LicenseItem* row : LicenseManager::instance->items)
            EXPECT_TRUE(row->PurchasedButton->activeSelf() && !row->Button->interactable) << row->gameObject().name;
        EXPECT_FALSE(gym().GymWall->activeSelf() || gym().PoolWall->activeSelf());
        EXPECT_TRUE(gym().ProteinShopThings->activeSelf() && !gym().ProteinShopCanvas->activeSelf());
        EXPECT_TRUE(Room(RoomType::SwimingPool).Model->activeSelf());
        EXPECT_TRUE(Named("GymFurniture").activeSelf() && Named("PoolFurniture").activeSelf());
        // The rubbish lies there right after the purchase but is not brought back by a restart.
        // The rest has to look the same both times.
        EXPECT_EQ(gym().ExpansionGarbage->activeSelf(), !restarted);
    }
}

TEST_F(Growth, ALicenceIsRefusedWithoutTheExpansionOrTheCash) {
    OpenRich();
    OpenTablet(TabletHandler::kLicences);
    // Level and cash suffice for these three, which leaves the missing expansion as the reason.
    for (const LicensesPrefs licence : {MachinesLvl3License, ShopLicense, SwimingPoolLicense}) {
        TapWidget(RowOf(licence).gameObject());
        EXPECT_FALSE(Visible("PurchasePanel"));
        EXPECT_EQ(ui().ErrorText->text, "Expantion License Needed!");
        EXPECT_NEAR(WaitFor([] { return !Visible("ErrorText"); }), 2, kSlack);
    }
    GymManager::SetCash(0);
    EXPECT_FALSE(BuyRow(RowOf(WorkersLicense).gameObject()));
    // The lack of cash also moves the tablet to the missions screen.
    EXPECT_TRUE(Visible("NotEnoughCashError") && tablet().Screens[TabletHandler::kMissions]->activeSelf());
}

TEST_F(Growth, ACutSceneHoldsThePlayerAndAReportBackUntilItEnds) {
    OpenRich();
    OpenTablet(TabletHandler::kLicences);
    // Brings up a level report while the tablet is open, so that it is still waiting when the cut
    // scene starts.
    ReachLevel(kTopLevel + 1);
    const Vec3 stood = player().position();
    ASSERT_TRUE(BuyRow(RowOf(ExpansionLicense).gameObject()));
    // The key stays down through four seconds of the scene. The camera has to travel while the
    // player stays where they stood.
    SetKey(Key::W, true);
    const Vec3 takeOff = Camera::Current()->transform().position();
    Wait(4);
    SetKey(Key::W, false);
    EXPECT_GT(glm::distance(Camera::Current()->transform().position(), takeOff), 2);
    EXPECT_FALSE(Visible("pauseButton") || Visible("CashBar"));
    EXPECT_THAT(player().position(), IsNear(stood, 0.05));

    WaitFor([] { return Visible("levelUpPanel"); });
    CloseTablet();
    Step(2);
    // Once the report is up and the tablet closed, the view and the controls must be back with the
    // player.
    EXPECT_EQ(Camera::Current(), ui().FpsCam);
    EXPECT_TRUE(Visible("pauseButton") && Visible("JoystickBase"));
}

TEST_F(Growth, TheWingsCanBeEnteredAtOnceAndTheExpansionNeedsCleaning) {
    OpenRich();
    BuyLicence(ExpansionLicense);
    const GarbageHandler& mess = *GarbageHandler::Instance;
    EXPECT_EQ(mess.garbages.size() + mess.dirts.size() + mess.smells.size(), 11);
    EXPECT_FLOAT_EQ(ui().GarbageFill->fillAmount(), 0.55f);
    // The bought area is added after the existing ones.
    EXPECT_EQ(mess.areas.back(), mess.ExpansionArea);
    // This licence needs the expansion, so it can only be bought second.
    BuyLicence(SwimingPoolLicense);
    for (const auto& [wing, x] : {std::pair{plan::kExpansion, -13.5f}, {plan::kPool, 13.4f}}) {
        // Walking rather than teleporting shows that nothing blocks the way in.
        WalkTo({x, kFloorLevel, wing.center().y});
        EXPECT_TRUE(wing.Contains({player().position().x, player().position().z})) << x;
    }
}

TEST_F(Growth, ARoomIsBoughtFromItsCardAndReportedOnce) {
    OpenQuiet();
    const HospitalRoom& couch = Room(RoomType::Psychiatrist);
    const RoomPurchase& card = CardOf(couch);
    const int price = PriceInData(couch);
    // The card carries a fee of its own. If the two were equal, the checks below could not tell
    // which one is charged.
    ASSERT_NE(price, card.fee);
    Queue("Fever.Head.Ada");
    ReachLevel(card.reqXpLevel - 1);
    GymManager::SetCash(price);
    EXPECT_FALSE(BuyRoom(couch));
    EXPECT_TRUE(card.lockedObj->activeSelf());
    // Again the label counts from one, while reqXpLevel counts from zero.
    EXPECT_EQ(card.xpLevelText->text, fmt::format("Level {}", card.reqXpLevel + 1));

    ReachLevel(card.reqXpLevel);
    EXPECT_THAT(NewsOfTheLevelReached(), HasSubstr(card.name));
    OpenRegister();
    Until([] { return Visible("PopUpMessage"); });
    EXPECT_TRUE(card.roomPurchaseBtn->gameObject().activeInHierarchy());
    EXPECT_EQ(card.roomPrice->text, fmt::format("Buy ${}", price));
    Tap("LeaveCounter");
    // From here the room's level is met, so the cent too little is what stops the first try.
    ExpectSoldFor(static_cast<float>(price), [&] { return BuyRoom(couch); });
    EXPECT_FALSE(card.finger->activeSelf());

    Restart();
    EXPECT_TRUE(Room(RoomType::Psychiatrist).isPurchased);
    EXPECT_TRUE(CardOf(Room(RoomType::Psychiatrist)).unlockedObj->activeSelf());
    std::vector<std::string> reported;
    for (const auto& call : RecordingServices::calls())
        if (call.arguments.contains("Room")) reported.push_back(call.arguments.at("Room"));
    // The calls cover both openings of the scene. The first clinic and the bought room are each
    // reported once, and the restart adds nothing.
    EXPECT_THAT(reported, testing::ElementsAre("Clinic", "Psychiatrist"));
}

TEST_F(Growth, BillsKeepTheirAmountAndLeaveTheListWhenPaid) {
    Prefs::SetInt("Day", 4);
    Prefs::SetInt("BillStatus 2", 1);
    OpenQuiet();
    const float rent = bills().GymRent + 2 * bills().IncrementPerMach;  // the first clinic and its seats
    // Bought during day 4, the chair adds one increment to that day's bill. The older bills keep
    // the amount they had, even after a restart.
    Room(RoomType::MassageChair).Purchase();
    ui().NewDay();
    Restart();
    OpenTablet(TabletHandler::kBills);
    // Day 2 was stored as paid, so it is missing. The newest bill stands on top.
    EXPECT_THAT(ListedDays(), testing::ElementsAre(4, 3, 1));

    ExpectSoldFor(rent + bills().IncrementPerMach, [&] { return PayBill(); });
    EXPECT_EQ(Prefs::GetInt("xp"), 10);
    Restart();
    ExpectSoldFor(rent, [&] { return PayBill(); });
    // Days 3 and 1 were left after the restart, so one payment later the reminder still has to
    // show. It goes with the last bill.
    EXPECT_TRUE(Visible("UnPaidBill"));
    ExpectSoldFor(rent, [&] { return PayBill(); });
    EXPECT_FALSE(Visible("UnPaidBill") || ui().UnPaidBillTab->activeSelf());
}

TEST_F(Growth, EachBillNamesItsOwnDayOnItsRowAndOnItsPanel) {
    Open();
    gym().stopCustomers = true;
    for (int night = 0; night < 3; ++night) {
        // The evening comes early.
        Prefs::SetFloat("Time", 17.8f);
        EndTheDay();
    }
    const struct {
        const char* language;
        std::vector<std::string> rows, panels;
    } languages[] = {
        {"English", {"Rent for day 3", "Rent for day 2", "Rent for day 1"}, {"Bill 3", "Bill 2", "Bill 1"}},
        {"Spanish",
         {"Alquiler del día 3", "Alquiler del día 2", "Alquiler del día 1"},
         {"Factura 3", "Factura 2", "Factura 1"}}};
    for (const auto& [language, rows, panels] : languages) {
        // The bills exist before the language changes, so their titles must follow the current
        // language and not the one they were made in.
        ChooseLanguage(language);
        OpenTablet(TabletHandler::kBills);
        std::vector<std::string> titles, panelTitles;
        for (const BillItem* bill : ListedRows()) {
            titles.push_back(bill->NameText->text);
            TapWidget(bill->button->gameObject());
            panelTitles.push_back(ui().nameText->text);
            // The panel has to be closed before the next row is tapped.
            TapWidget(Named("ClosePurchasePanel"));
        }
        EXPECT_EQ(titles, rows) << language;
        EXPECT_EQ(panelTitles, panels) << language;
        CloseTablet();
    }
}

TEST_F(Growth, ThePracticeBillGoesLastAndLeavesTheTutorialWhereItIs) {
    Prefs::SetInt("Day", 3);
    OpenRich();
    bills().GenerateTutorialBill();
    OpenTablet(TabletHandler::kBills);
    EXPECT_THAT(ListedDays(), testing::ElementsAre(2, 1, 0));
    gym().IsTutorial = true;
    // Paying a bill while IsTutorial is set must not move the tutorial on, so the step is noted
    // for comparison.
    const int step = TutorialManager::instance->step;
    EXPECT_TRUE(BuyRow(*bills().Bills.back()));
    EXPECT_EQ(TutorialManager::instance->step, step);
}

TEST_F(Growth, YearsOfUnpaidRentStayCheapToShow) {
    // The largest possible day number: the list has to stop at its limit instead of making a row
    // for each day.
    Prefs::SetInt("Day", std::numeric_limits<int>::max());
    OpenRich();
    EXPECT_EQ(bills().Bills.size(), BillsHandler::kMostListed);
    Prefs::SetInt("Day", 1000);
    OpenRich();
    OpenTablet(TabletHandler::kBills);
    // The graphics drawn must stay far below what the whole list would need.
    EXPECT_LT(Canvas::VisibleGraphics().size(), 200);
    EXPECT_TRUE(BuyRow(*bills().Bills.front()));
    // The front of the list is the oldest bill, day 1, and it can still be paid.
    EXPECT_EQ(Prefs::GetInt("BillStatus 1"), 1);
}

TEST_F(Growth, OnTheLastDayEachBillIsListedAndPaidOnce) {
    Prefs::SetInt("Day", 9999);
    Prefs::SetInt("level", kTopLevel);
    Prefs::SetFloat("GymCash", 1e5f);
    Open();
    const auto listed = [](int day) { return std::ranges::count(ListedDays(), day); };
    // The evening comes early.
    const auto night = [this] {
        Prefs::SetFloat("Time", 17.8f);
        EndTheDay();
    };
    // Two nights in a row: the day stays at 9999, and the second night must not list day 9998
    // again.
    night();
    night();
    EXPECT_EQ(UIManager::Day(), 9999);
    EXPECT_EQ(listed(9998), 1);
    EXPECT_EQ(listed(9999), 0) << "the last day is never over";

    const float cash = GymManager::Cash();
    const GameObject& last = *bills().Bills.back();
    // The price is read before paying, because the row leaves the list afterwards.
    const float price = last.GetComponent<BillItem>()->price();
    ASSERT_EQ(last.GetComponent<BillItem>()->day, 9998);
    EXPECT_TRUE(BuyOnTablet(TabletHandler::kBills, last));
    night();
    EXPECT_EQ(listed(9998), 0);
    // Another night has passed since the payment, so a second charge for the same bill would show
    // here.
    EXPECT_EQ(GymManager::Cash(), cash - price);
}

TEST_F(Growth, TheDayReportSignsTheProfitAndStartsTheNextDay) {
    OpenQuiet();
    const struct {
        float earned, spent;
        const char *profit, *color;
    } days[] = {{0, 0, "+00.00$", "#53FF60"}, {20, 8, "+12.00$", "#53FF60"}, {1, 6.5f, "-05.50$", "#FF4440"}};
    for (int day = 1; const auto& [earned, spent, profit, color] : days) {
        // Earnings and spending are booked as separate changes. The report must show the
        // difference: 20 - 8 gives +12.00$ and 1 - 6.5 gives -05.50$, while zero counts as a gain.
        GymManager::SetCash(GymManager::Cash() + earned);
        GymManager::SetCash(GymManager::Cash() - spent);
        gym().DayEnded();
        Tap("EndDayBtn");
        Step();
        EXPECT_EQ(ui().DayText->text, Format::TwoDigits(day));
        EXPECT_EQ(ui().ProfitText->text, profit);
        EXPECT_EQ(ui().ProfitText->color, ParseColor(color));
        Tap("CloseDayScreen");
        // Closing the report adds the bill of the day just ended, and then the day number goes up.
        EXPECT_EQ(bills().Bills.back()->GetComponent<BillItem>()->day, day);
        EXPECT_EQ(UIManager::Day(), ++day);
    }
}

TEST_F(Growth, TwoFingersOnEndDayReportTheDayOnce) {
    OpenQuiet();
    GymManager::SetCash(20);
    gym().DayEnded();
    for (int finger = 0; finger < 2; ++finger) Press("EndDayBtn", finger);
    // The first finger's lift is only queued here, so that it reaches the button close together
    // with the second one's.
    Input::PushTouch(0, TouchPhase::Ended, CenterOf("EndDayBtn"));
    Release(1);
    Step();
    // A second report would start from fresh figures or end another day, so the earnings must
    // still read 20 and the day must become 2, not 3.
    EXPECT_EQ(ui().EarningsText->text, "20.00$");
    Tap("CloseDayScreen");
    EXPECT_EQ(UIManager::Day(), 2);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(Growth, ThanksRaiseSatisfactionAndAWrongAnswerLowersIt) {
    // Just under the mark above which the best face shows, so one thank-you is enough to cross it.
    Prefs::SetFloat("Satisfaction", 0.69f);
    OpenQuiet();
    Treat(Admit("ItemStuck.Head.Nora"));
    WaitFor([] { return UIManager::Satisfaction > 0.7f; });
    Wait(2.1f);
    EXPECT_EQ(ui().Emoji->sprite, ui().emojis[2]);

    Queue("Fever.Head.Ada");
    OpenRegister();
    // Waits for the sound to end before answering.
    Until([] { return !sfx().audioSource->isPlaying(); });
    Tap("SurgeryButton");
    // The wrong answer shows the unhappy face at once. After about two seconds it gives way to the
    // face for the present value, which is back at 0.69, so the loss equals the earlier gain.
    EXPECT_EQ(ui().Emoji->sprite, ui().emojis[0]);
    Wait(2.1f);
    EXPECT_NEAR(ui().SatisfySlider->value(), 0.69f, 1e-4);
    EXPECT_EQ(ui().Emoji->sprite, ui().emojis[1]);
}

TEST_F(Growth, SatisfactionStaysInRangeAndItsFaceKeepsItsSize) {
    OpenQuiet();
    for (const bool satisfied : {false, true}) {
        // Sixty changes in one direction are enough to reach the end of the range, where the value
        // must stop at exactly 0 or 1.
        for (int i = 0; i < 60; ++i) {
            satisfied ? ui().CustomerSatisfied() : ui().CustomerUnSatisfied();
            Step(10);
        }
        EXPECT_EQ(Prefs::GetFloat("Satisfaction"), satisfied ? 1 : 0);
    }
    Wait(2.1f);
    // Many changes came in quick succession, and their effect on the face's size must not add up.
    EXPECT_THAT(ui().Emoji->transform().localScale(), IsNear(Vec3(1), 1e-4));
}

}  // namespace
}  // namespace game

/*
 * Watches the hired staff at work: hiring on the tablet, cleaning, repairing, resting and going
 * home. A saved mark makes a worker hired at opening, and the worker then picks tasks without help
 * while the tests wait on flags, animation states and distances. The tests share the mess
 * handler's list, the machines' health and the player's experience with the workers, which is why
 * several of them check who is paid and how often. Time limits on the waits are generous, while
 * the checks on rest and walking times are tight.
 */
#include "game/core/LevelUpManager.h"
#include "game/player/GarbageHandler.h"
#include "game/player/WorkersManager.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using enum WorkerType;

struct Staff : ScriptedPlayer {
    /// A level whose report the chores of these tests do not bring up, since it would stop the clock.
    static constexpr int kNoLevelUp = 6;

    static WorkersManager& staff() { return *WorkersManager::instance; }
    static CleanerHandler& cleaner() { return *staff().Cleaner; }
    static MechanicHandler& mechanic() { return *staff().Mechanic; }
    static GarbageHandler& mess() { return *GarbageHandler::Instance; }
    static float meter() { return ui().GarbageFill->fillAmount(); }
    static int Progress(AchievementType type) { return Prefs::GetInt(ToString(type) + "_currentProgress"); }
    // Measures along the floor only, since worker and marker may stand at different heights.
    static float Away(const Worker& worker, const Transform& spot) {
        const Vec3 gap = worker.transform().position() - spot.position();
        return glm::length(Vec2(gap.x, gap.z));
    }

    /// With these hired, the clock stopped and nobody arriving, once the first pass of the day has opened it.
    void OpenAtWork(std::initializer_list<WorkerType> hired) {
        // Hiring goes through the saved marks and so must come before opening. The wait is needed
        // because workers start when the hospital really opens.
        for (const WorkerType type : hired) Prefs::SetInt(ToString(type) + "_Hired", 1);
        OpenQuiet();
        WaitFor([] { return gym().isGymReallyOpen; });
    }
    /// A piece of dirt on a spot of the floor.
    static Ref<GameObject> Dirt(Vec2 at) {
        // The random patch is moved right after it is made, so the cleaner has no frame in which
        // to choose it at its first spot.
        mess().PlaceRandomDirt();
        mess().dirts.back()->transform().SetPosition({at.x, kFloorLevel, at.y});
        return mess().dirts.back();
    }
    /// Bought machines that are worn out.
    static std::vector<Ref<HospitalRoom>> Wear(std::initializer_list<RoomType> types) {
        std::vector<Ref<HospitalRoom>> worn;
        for (const RoomType type : types) {
            HospitalRoom& machine = Room(type);
            // Buying first matters: the mechanic's work is counted over the bought machines.
            if (!machine.isPurchased) machine.Purchase();
            machine.SetHealth(0);
            worn.emplace_back(&machine);
        }
        return worn;
    }
};

TEST_F(Staff, TheCleanerClearsEachKindOfMessWithItsOwnPropAndIsPaidOnceForEach) {
    OpenAtWork({Cleaner});
    mess().PlaceRandom();
    mess().PlaceRandomDirt();
    mess().PlaceSmell();
    // A set drops repeats and sorts by state, so the order in which the cleaner works does not
    // matter. If one state were seen with two different props, it would hold an extra pair and the
    // match would fail.
    std::set<std::pair<std::string, std::string>> seen;
    WaitFor(
        [&] {
            // The waiting condition also does the recording: it notes state and prop each time it
            // is asked, until no mess is left.
            const Animator& poses = *cleaner().animator;
            for (const char* state : {"dirt", "garbage", "smell"}) {
                if (!poses.GetBool(state)) continue;
                const std::string prop = cleaner().cloth->activeSelf()   ? "broom"
                                         : cleaner().Spray->activeSelf() ? "spray"
                                                                         : "";
                seen.emplace(state, prop);
            }
            return mess().Pieces().empty();
        },
        60);
    EXPECT_THAT(seen, testing::ElementsAre(std::pair<std::string, std::string>{"dirt", "broom"},
                                           std::pair<std::string, std::string>{"garbage", ""},
                                           std::pair<std::string, std::string>{"smell", "spray"}));
    EXPECT_EQ(meter(), 0);
    EXPECT_EQ(Prefs::GetFloat("Garbage"), 0);
    // Three pieces pay 10 each, but the player's own achievements stay at 0, as the player did
    // none of the work.
    EXPECT_EQ(LevelUpManager::Xp(), 30);
    EXPECT_EQ(TimesPlayed("points"), 3);
    for (const AchievementType chore :
         {AchievementType::GarbagePicked, AchievementType::DirtCleaned, AchievementType::SmellRemoved})
        EXPECT_EQ(Progress(chore), 0) << ToString(chore);
}

TEST_F(Staff, EachHireNeedsTheLicenceAndTheCashAndLasts) {
    // The level allows the licence, but it is not bought yet, so the locks must show and the rows
    // must refuse at first.
    Prefs::SetInt("level", LicenceLevel(LicensesPrefs::WorkersLicense));
    Prefs::SetFloat("Time", 8);
    OpenQuiet();
    const auto row = [](WorkerType type) -> const GameObject& {
        return staff().Items.at(static_cast<size_t>(type))->gameObject();
    };
    OpenTablet(TabletHandler::kStaff);
    for (const WorkerType type : {Cleaner, Mechanic, Trainer}) {
        EXPECT_TRUE(staff().Locks[static_cast<size_t>(type)]->activeSelf());
        EXPECT_FALSE(BuyRow(row(type))) << ToString(type);
    }
    CloseTablet();
    GymManager::SetCash(1e4f);
    ASSERT_TRUE(BuyLicence(LicensesPrefs::WorkersLicense));
    EXPECT_FALSE(staff().Locks[0]->activeSelf());

    OpenTablet(TabletHandler::kStaff);
    // There are three kinds of staff, numbered from 0, so 3 is out of range. It must still lead to
    // a valid offer, the cleaner's.
    staff().Purchase(3);
    EXPECT_EQ(ui().nameText->text, "Cleaner");
    EXPECT_EQ(ui().Price->text, Format::Money(staff().Prices[0]));
    TapWidget(Named("ClosePurchasePanel"));
    CloseTablet();
    for (const WorkerType type : {Cleaner, Mechanic, Trainer}) {
        SCOPED_TRACE(ToString(type));
        const float price = staff().Prices.at(static_cast<size_t>(type));
        const int xp = LevelUpManager::Xp();
        // One hundredth short must be refused without touching the cash; the exact price must be
        // accepted and leave 0.
        GymManager::SetCash(price - 0.01f);
        EXPECT_FALSE(BuyOnTablet(TabletHandler::kStaff, row(type)));
        EXPECT_EQ(GymManager::Cash(), price - 0.01f);
        EXPECT_FALSE(WorkersManager::IsHired(type));
        GymManager::SetCash(price);
        EXPECT_TRUE(BuyOnTablet(TabletHandler::kStaff, row(type)));
        EXPECT_EQ(GymManager::Cash(), 0);
        EXPECT_TRUE(WorkersManager::IsHired(type));
        EXPECT_TRUE(staff().PurchasedBtns.at(static_cast<size_t>(type))->activeSelf());
        // Hiring pays no experience, unlike the chores.
        EXPECT_EQ(LevelUpManager::Xp(), xp);
        // Hired before the hospital opens, the cleaner comes when it does; the mechanic is hired after.
        if (type == Cleaner) {
            EXPECT_FALSE(cleaner().gameObject().activeSelf());
            // Moving the clock to 9 lets the hospital open, which the mechanic's check in the next
            // round also relies on.
            TimeManager::SetTimeOfDay(9);
            WaitFor([] { return gym().isGymReallyOpen; });
        }
        if (type != Trainer) {
            EXPECT_TRUE(staff().workers()[static_cast<size_t>(type)]->isWorking);
        }
    }

    // The game is opened again so that the hires must come from what was saved, and a second
    // purchase must be refused.
    OpenQuiet();
    OpenTablet(TabletHandler::kStaff);
    for (const WorkerType type : {Cleaner, Mechanic, Trainer}) {
        EXPECT_TRUE(staff().PurchasedBtns.at(static_cast<size_t>(type))->activeSelf()) << ToString(type);
        EXPECT_FALSE(BuyRow(row(type))) << ToString(type);
    }
}

TEST_F(Staff, APieceThePlayerTakesFromUnderTheCleanersBroomIsPaidOnce) {
    OpenAtWork({Cleaner});
    const Ref<GameObject> dirt = Dirt({-8, 4});
    // The player waits 1.6 from the patch, near enough to step in as soon as the cleaner has begun
    // on it.
    Teleport({-8, 5.6f});
    WaitFor([] { return cleaner().animator->GetBool("dirt"); }, 60);
    // Both now work on the same patch. One reward, one sound and one count for the player show
    // that the cleaner's unfinished task ended without paying.
    CleanUp(dirt);
    WaitFor([] { return !cleaner().isPerformingTask; }, 10);
    EXPECT_EQ(meter(), 0);
    EXPECT_EQ(LevelUpManager::Xp(), 10);
    EXPECT_EQ(TimesPlayed("points"), 1);
    EXPECT_EQ(Progress(AchievementType::DirtCleaned), 1);
}

TEST_F(Staff, APieceTakenAwayOnTheWayTurnsTheCleanerToTheNextAtOnce) {
    OpenAtWork({Cleaner});
    const Ref<GameObject> first = Dirt({5, 6});
    WaitFor([] { return cleaner().isPerformingTask; }, 30);
    // The second patch is added only once the cleaner has set out, so it cannot have been chosen
    // first.
    const Ref<GameObject> second = Dirt({-8, -1});
    Wait(0.5f);
    mess().Clear(*first, nullptr);
    const float before = Away(cleaner(), second->transform());
    Wait(1);
    EXPECT_LT(Away(cleaner(), second->transform()), before - 1.5f);
    // Workers walk 2.4 a second, and one second has passed already. With 12 to go, that leaves 12
    // / 2.4 - 1 = 4 seconds of walking, plus the time for the work.
    const float walk = before / 2.4f - 1;
    EXPECT_NEAR(WaitFor([&] {
                    // Checked each time the condition is asked, so even a short idle stop between
                    // the two patches fails the test.
                    EXPECT_FALSE(second && cleaner().isWaitingAtIdle);
                    return !second;
                }),
                walk + Worker::kWorkSeconds, 0.8f);
    // The cleared patch and the swept one pay 10 each.
    EXPECT_EQ(LevelUpManager::Xp(), 20);
}

TEST_F(Staff, AfterAFullRoundOfChoresAWorkerRestsForEightToNineSeconds) {
    Prefs::SetInt(ToString(LicensesPrefs::WorkersLicense), 1);
    Prefs::SetInt("level", kNoLevelUp);
    const struct {
        // The round is the number of chores a worker does before resting: five for the cleaner,
        // three for the mechanic.
        WorkerType type;
        int round;
    } workers[] = {{Cleaner, 5}, {Mechanic, 3}};
    for (const auto& [type, round] : workers) {
        SCOPED_TRACE(ToString(type));
        OpenAtWork({type});
        const int xp = LevelUpManager::Xp();
        Worker& worker = *staff().workers()[static_cast<size_t>(type)];
        // Counts what is still to do: pieces of mess for the cleaner, bought machines in need of
        // repair for the mechanic.
        const auto left = [&] {
            if (type == Cleaner) return mess().Pieces().size();
            return static_cast<size_t>(std::ranges::count(gym().PurchasedMachines, false, &HospitalRoom::isRepaired));
        };
        if (type == Cleaner) {
            // Running up to and including the round gives one patch more than it holds: six
            // patches, so one must be left when the rest begins.
            for (int i = 0; i <= round; ++i) Dirt({-9.5f + 0.5f * static_cast<float>(i), 6.5f - static_cast<float>(i)});
        } else {
            // Four machines, again one more than the mechanic's round of three.
            Wear({RoomType::Clinic, RoomType::SittingArea, RoomType::MassageChair, RoomType::Bicycle});
        }
        WaitFor([&] { return worker.isWaitingAtIdle; }, 120);
        EXPECT_EQ(left(), 1);
        // The rest is counted from the start of the walk back, which may take all of it.
        const float far = Away(worker, *worker.idlePosition);
        EXPECT_NEAR(WaitFor([&] { return !worker.isWaitingAtIdle; }), 8.5f, 0.5f + kSlack);
        // The worker must have used the rest to walk back. From 30 away it has to be within 20 by
        // the end, and from 8 away within 1.
        EXPECT_LT(Away(worker, *worker.idlePosition), std::max(1.f, far - 10));

        // The last one, and then a rest for want of work, which starts the count over.
        WaitFor([&] { return left() == 0 && worker.isWaitingAtIdle; }, 60);
        // The counter must be back at 0 after a rest without work; otherwise the next round would
        // be cut short.
        EXPECT_EQ(worker.taskCounter, 0);
        // The difference is used because experience carries over between the two workers. The
        // cleaner's six patches bring 60, the mechanic's repairs nothing.
        EXPECT_EQ(LevelUpManager::Xp() - xp, type == Cleaner ? 10 * (round + 1) : 0);
    }
    EXPECT_EQ(Progress(AchievementType::MachinesRepaired), 0);
    for (const HospitalRoom* machine : gym().PurchasedMachines) EXPECT_EQ(machine->health(), HospitalRoom::kFullHealth);
}

TEST_F(Staff, AMachineTheMechanicMendsUnderThePlayersWrenchPaysThePlayerNothing) {
    Prefs::SetInt(ToString(LicensesPrefs::WorkersLicense), 1);
    Prefs::SetInt("level", kNoLevelUp);
    OpenAtWork({Mechanic});
    HospitalRoom& clinic = Room(RoomType::Clinic);
    // The player takes up position before the machine is worn, so that the wrench can be pressed
    // at the right moment without walking.
    StepUpTo(clinic.gameObject());
    Wear({RoomType::Clinic});
    WaitFor([] { return mechanic().animator->GetBool("fix"); }, 60);
    // The mechanic is done 2.5 s into the player's 3 s, with the finger still down.
    Wait(2.5f);
    Press("RepairButton");
    // Longer than a full repair by the player, so a reward would appear if the hold went on
    // counting after the mechanic had finished.
    Wait(3.5f);
    Release();
    EXPECT_EQ(clinic.health(), HospitalRoom::kFullHealth);
    EXPECT_EQ(LevelUpManager::Xp(), 0);
    EXPECT_EQ(Progress(AchievementType::MachinesRepaired), 0);
    EXPECT_EQ(TimesPlayed("points"), 0);
}

TEST_F(Staff, TheCleanerFollowsTheNewWingsInAndLeavesAloneWhatItCannotReach) {
    Prefs::SetInt("level", 14);
    Prefs::SetFloat("GymCash", 1e5f);
    OpenAtWork({Cleaner});
    // This patch lies in a wing that is still closed. The cleaner must go to its resting place
    // instead of trying to reach it.
    const Ref<GameObject> boardedUp = Dirt({13.6f, -2.8f});
    WaitFor([] { return cleaner().isWaitingAtIdle; }, 30);
    EXPECT_LT(Away(cleaner(), *cleaner().idlePosition), 1);
    EXPECT_TRUE(boardedUp);

    ASSERT_TRUE(BuyLicence(LicensesPrefs::ExpansionLicense));
    // The expansion brings 11 new pieces, which together with the closed-off patch make 12.
    EXPECT_EQ(mess().Pieces().size(), 12);
    // One piece left must be that same patch, as the next check confirms: the expansion alone does
    // not open the way to it.
    WaitFor([] { return mess().Pieces().size() == 1; }, 240);
    EXPECT_TRUE(boardedUp);
    ASSERT_TRUE(BuyLicence(LicensesPrefs::SwimingPoolLicense));
    WaitFor([&] { return !boardedUp; }, 60);
    EXPECT_EQ(meter(), 0);
}

TEST_F(Staff, LeftAloneForADayTheyCleanRepairRestGoHomeWithTheSweepAndComeBack) {
    Prefs::SetInt(ToString(LicensesPrefs::WorkersLicense), 1);
    for (const WorkerType type : {Cleaner, Mechanic}) Prefs::SetInt(ToString(type) + "_Hired", 1);
    // At 0.05 a piece this is six pieces of mess. Together with the worn-out clinic it gives both
    // workers something to do before their rest.
    Prefs::SetFloat("Garbage", 0.3f);
    Prefs::SetInt("Clinic0_Health", 0);
    Prefs::SetInt("level", kNoLevelUp);
    Prefs::SetFloat("Time", 8.5f);
    // Opened without the quiet variant, because here the day has to run its course.
    Open();
    std::set<const Worker*> rested;
    WaitFor(
        [&] {
            // A rest is brief and may fall at any time, so it is collected while waiting. The set
            // holds each worker once, and two entries mean that both have rested.
            for (const Worker* worker : staff().workers())
                if (worker->isWaitingAtIdle) rested.insert(worker);
            return TimeManager::TimeOfDay() > 17.5f;
        },
        200);
    EXPECT_EQ(rested.size(), 2);
    EXPECT_TRUE(mess().Pieces().empty());
    EXPECT_TRUE(Room(RoomType::Clinic).isRepaired);
    EXPECT_TRUE(cleaner().isWorking && mechanic().isWorking);

    // They must have walked to the place they leave from, not just vanished where they stood.
    WaitFor([] { return !cleaner().gameObject().activeSelf() && !mechanic().gameObject().activeSelf(); }, 30);
    for (const Worker* worker : staff().workers()) EXPECT_LT(Away(*worker, *worker->returnPosition), 1);
    Tap("EndDayBtn");
    Step();
    Tap("CloseDayScreen");
    // The new day must bring both back to work without another hire.
    WaitFor([] { return cleaner().isWorking && mechanic().isWorking; }, 30);
    EXPECT_EQ(UIManager::Day(), 2);
    EXPECT_TRUE(cleaner().gameObject().activeSelf() && mechanic().gameObject().activeSelf());
}

}  // namespace
}  // namespace game

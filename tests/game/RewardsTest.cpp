/*
 * Drives daily missions and achievements through the running hospital scene and reads the outcome
 * from their on-screen rows, cash, XP and stored preferences. A test first writes the save it
 * needs, then calls OpenQuiet, which loads the scene from that save. A second OpenQuiet stands in
 * for a restart, so whatever still holds after it must have been stored. The clock is set by hand,
 * because the date decides whether stored missions are kept or drawn anew.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/DateTime.h"
#include "game/core/LevelUpManager.h"
#include "game/player/GarbageHandler.h"
#include "game/store/AchievementsUI.h"
#include "game/store/DailyTasksUIManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

using namespace std::chrono_literals;

struct Rewards : ScriptedPlayer {
    Rewards() {
        SetClock("2026-03-09 10:00:00");
        // Two hours before the clock and on the same day, so missions that a test stores are kept
        // by the first load instead of being redrawn.
        Prefs::SetString("lastDailyReset", "2026-03-09 08:00:00");
        Prefs::SetInt("level", 10);  // far from the next level
    }

    static void SetClock(const char* utc, std::chrono::minutes zone = {}) {
        // The text must parse, since the result is dereferenced without a check.
        DateTime::Set(*DateTime::ParseUtc(utc), zone);
    }
    // Progress and the completed and claimed flags are left out, so the loader has to fill them
    // in. The rewards of 50 and 10 are the same for each stored mission.
    static void StoreMissions(const std::vector<std::pair<TaskType, int>>& goals) {
        nlohmann::json tasks;
        for (const auto& [type, goal] : goals)
            tasks.push_back({{"TaskType", type}, {"Goal", goal}, {"CashReward", 50}, {"XpReward", 10}});
        // A pair that starts with a string becomes an object here, giving {"tasks":[...]} and not
        // a nested array.
        Prefs::SetString("dailyTasks", nlohmann::json{{"tasks", tasks}}.dump());
    }

    static DailyMissionsManager& missions() { return *DailyMissionsManager::instance; }
    // Rows are keyed by the address of the mission in dailyTasks, so the index is that of the
    // mission and not the row's place on screen.
    static const TaskUI& MissionRow(int i) {
        return *missions().dailyTasksUIManager->taskUIs.at(&missions().dailyTasks.at(i));
    }
    static AchievementManager& achievements() { return *AchievementManager::instance; }
    // Finds the row by its place in the panel. The tests rely on 0 being DirtCleaned, 1
    // MachinesRepaired and 2 CustomerAttended.
    static const AchievementItem& AchievementRow(int i) {
        const Transform& list = *achievements().achievementsUI->achievementPanel;
        return *list.children().at(i)->gameObject().GetComponent<AchievementItem>();
    }
    static int MedalsOn(const AchievementItem& row) {
        return static_cast<int>(std::ranges::count_if(row.Medals, [](GameObject* m) { return m->activeSelf(); }));
    }
};

using Missions = Rewards;

TEST_F(Missions, AreDrawnFromTheFiveChoresAndStoredInOneFixedForm) {
    std::set<TaskType> kinds;
    std::set<int> goals;
    OpenQuiet();
    // Copied, because the manager it comes from belongs to this load and the loop below loads the
    // scene again.
    const auto rules = missions().rules;
    // Each pass is one day later than the last, which forces a new draw. Fifteen days have to
    // bring up every kind and both ends of the goal range for the checks after the loop to hold.
    for (int day = 10; day < 25; ++day) {
        SetClock(fmt::format("2026-03-{} 10:00:00", day).c_str());
        OpenQuiet();
        std::vector<std::string> entries;
        for (const DailyTask& task : missions().dailyTasks) {
            kinds.insert(task.TaskType);
            goals.insert(task.Goal);
            // Doubled braces are literal ones in a format string. The stored text is compared as a
            // whole, so the order of the keys and the absence of spaces are part of the saved
            // form.
            entries.push_back(fmt::format(R"({{"TaskType":{},"IsCompleted":false,"IsClaimed":false,"XpReward":{},)"
                                          R"("CashReward":{},"Progress":0,"Goal":{}}})",
                                          static_cast<int>(task.TaskType), rules.xp, rules.cash, task.Goal));
        }
        ASSERT_EQ(std::ssize(entries), rules.perDay);
        ASSERT_EQ(Prefs::GetString("dailyTasks"), fmt::format(R"({{"tasks":[{}]}})", fmt::join(entries, ",")));
    }
    EXPECT_EQ(kinds.size(), 5u);
    EXPECT_FALSE(kinds.contains(TaskType::SellProduct));
    // A std::set is sorted, so its first and last elements are the smallest and largest goals
    // drawn.
    EXPECT_EQ(*goals.begin(), rules.leastGoal);
    EXPECT_EQ(*goals.rbegin(), rules.mostGoal);
}

TEST_F(Missions, LastForTheLocalCalendarDay) {
    // The goal of 77 marks the stored mission: as long as it shows, nothing was redrawn.
    StoreMissions({{TaskType::CleanDirt, 77}});
    OpenQuiet();
    missions().AddProgress(TaskType::CleanDirt);

    // Five hours behind UTC this is 23:59:59 on 9 March, still the day of the last reset, although
    // the UTC date has already changed.
    SetClock("2026-03-10 04:59:59", -5h);
    OpenQuiet();
    EXPECT_EQ(MissionRow(0).progressText->text, "1/77");

    // One second later it is midnight in the player's zone, and the missions are replaced.
    SetClock("2026-03-10 05:00:00", -5h);
    OpenQuiet();
    EXPECT_NE(missions().dailyTasks.at(0).Goal, 77);
    // The reset is stored in local time: 05:00 UTC less five hours gives 00:00.
    EXPECT_EQ(Prefs::GetString("lastDailyReset"), "2026-03-10 00:00:00");
}

TEST_F(Missions, AreRedrawnWhenTheSaveMakesNoSense) {
    // In turn: a date in another format, JSON that is cut off, a task that is a number, a task
    // without a goal, a type of 6, progress given as text, and a reward of the largest int.
    const std::pair<const char*, const char*> saves[] = {
        {"lastDailyReset", "9.3.2026 08:00"},
        {"dailyTasks", R"({"tasks":[{"Goal":77)"},
        {"dailyTasks", R"({"tasks":[7]})"},
        {"dailyTasks", R"({"tasks":[{"TaskType":2}]})"},
        {"dailyTasks", R"({"tasks":[{"TaskType":6,"Goal":77}]})"},
        {"dailyTasks", R"({"tasks":[{"Progress":"3","Goal":77}]})"},
        {"dailyTasks", R"({"tasks":[{"XpReward":2147483647,"Goal":77}]})"}};
    for (const auto& [key, text] : saves) {
        // Puts back a valid save with a single mission, so just the one key below is bad. Had the
        // save been kept, there would be one mission instead of a full day's draw.
        StoreMissions({{TaskType::CleanDirt, 77}});
        Prefs::SetString(key, text);
        OpenQuiet();
        EXPECT_EQ(std::ssize(missions().dailyTasks), missions().rules.perDay) << text;
    }
}

TEST_F(Missions, OfOneKindFillInTurnAndPayOnceEvenAcrossARestart) {
    StoreMissions({{TaskType::CleanDirt, 2}, {TaskType::RemoveSmell, 5}, {TaskType::CleanDirt, 4}});
    OpenQuiet();
    EXPECT_FALSE(Visible("NotificationDot"));
    // Progress goes to the first unfinished mission of its kind. Two of the three chores fill the
    // goal of 2, the third starts the last mission at 1/4 = 0.25, and the RemoveSmell mission
    // between them stays at 0/5.
    for (int chore = 0; chore < 3; ++chore) missions().AddProgress(TaskType::CleanDirt);
    EXPECT_EQ(MissionRow(0).progressText->text, "2/2");
    EXPECT_EQ(MissionRow(1).progressText->text, "0/5");
    EXPECT_EQ(MissionRow(2).progressfill->fillAmount(), 0.25f);
    EXPECT_TRUE(Visible("NotificationDot"));

    const float before = GymManager::Cash();
    EXPECT_EQ(ClaimMissions(), 1);
    EXPECT_FALSE(Visible("NotificationDot"));
    // The claim has to come back from the save, or the same mission would pay a second time.
    OpenQuiet();
    EXPECT_EQ(ClaimMissions(), 0);
    EXPECT_TRUE(MissionRow(0).progressIcon->gameObject().activeSelf());
    EXPECT_EQ(GymManager::Cash(), before + 50);
    EXPECT_EQ(LevelUpManager::Xp(), 20);
}

TEST_F(Rewards, EachOfThePlayersChoresCountsForItsMissionAndItsAchievement) {
    using enum TaskType;
    StoreMissions({{CleanDirt, 5}, {RemoveSmell, 5}, {PickGarbage, 5}, {RepairMachine, 5}, {AttendCustomer, 5}});
    // One short of the first tier, so a single cleaned patch completes it: 49 + 1 = 50.
    Prefs::SetInt("DirtCleaned_currentProgress", 49);
    OpenQuiet();
    GarbageHandler& mess = *GarbageHandler::Instance;

    const float cash = GymManager::Cash();
    mess.PlaceRandomDirt();
    // The patch just placed is the last in the list. The smell and the garbage below are picked
    // the same way.
    CleanUp(mess.dirts.back());
    EXPECT_EQ(GymManager::Cash(), cash + 250) << "the fiftieth patch";
    EXPECT_EQ(LevelUpManager::Xp(), 10 + 50);
    EXPECT_EQ(AchievementRow(0).Name->text, "Grime Fighter");
    // The finished tier gives way to the next one, which starts from zero with a new title and a
    // new requirement.
    EXPECT_EQ(AchievementRow(0).Progress->text, "0/100");
    EXPECT_EQ(MedalsOn(AchievementRow(0)), 1);

    mess.PlaceSmell();
    CleanUp(mess.smells.back());
    mess.PlaceRandom();
    CleanUp(mess.garbages.back());
    // With no health left the clinic needs a repair, which gives Repair something to do.
    Room(RoomType::Clinic).SetHealth(0);
    Repair(Room(RoomType::Clinic));
    Queue("Fever.Head.Otto");
    WorkTheRegister();

    // Every row at exactly 1/5 shows that each chore counted once, and for no mission but its own.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(MissionRow(i).progressText->text, "1/5") << i;
    for (const AchievementType type : {AchievementType::SmellRemoved, AchievementType::GarbagePicked,
                                       AchievementType::MachinesRepaired, AchievementType::CustomerAttended})
        EXPECT_EQ(Prefs::GetInt(ToString(type) + "_currentProgress"), 1) << ToString(type);
    // The closing brackets tie the match to the last mission, the one for attending a customer,
    // and show that its progress is already in the save without a reload.
    EXPECT_THAT(Prefs::GetString("dailyTasks"), testing::HasSubstr(R"("Progress":1,"Goal":5}]})"));
}

using Achievements = Rewards;

TEST_F(Achievements, PayEachTierOnceAndDropTheSurplus) {
    OpenQuiet();
    // Refers into the manager of this load, so it must not be used after the second OpenQuiet.
    const Achievement& dirt = achievements().achievements[0];
    float expected = GymManager::Cash();
    for (int tier = 0; tier < Achievement::kTiers; ++tier) {
        EXPECT_EQ(AchievementRow(0).Name->text, dirt.funnyTitles[tier]);
        EXPECT_EQ(AchievementRow(0).Progress->text, fmt::format("0/{}", dirt.levelRequirements[tier]));
        // More than the tier asks for. The surplus is dropped, so the next pass starts at 0 again
        // and one call never completes two tiers.
        achievements().AddProgress(dirt.name, 1000);
        // The running total is raised inside the comparison, which evaluates it once.
        EXPECT_EQ(GymManager::Cash(), expected += static_cast<float>(dirt.cash[tier]));
        EXPECT_EQ(MedalsOn(AchievementRow(0)), tier + 1);
    }
    // None of these may pay: the dirt tiers are used up, and the other two amounts fall short of
    // their first tier.
    achievements().AddProgress(dirt.name, 1000);
    achievements().AddProgress(AchievementType::CashEarned, 1000);
    achievements().AddProgress(AchievementType::MachinesRepaired, 2);
    EXPECT_EQ(GymManager::Cash(), expected);

    OpenQuiet();
    EXPECT_EQ(AchievementRow(0).Name->text, "Achievement Master!");
    EXPECT_EQ(AchievementRow(0).Progress->text, "Completed");
    EXPECT_FALSE(AchievementRow(0).reward->activeSelf());
    EXPECT_THAT(AchievementRow(1).Progress->text, testing::StartsWith("2/"));
}

// The level of -4 must count as the first tier, and progress at the largest int must take one more
// step without wrapping round. Together they complete exactly one tier, hence one medal. A level
// of 9 is stored back as 3, and progress of -3 shows as 0.
TEST_F(Achievements, BringStoredValuesIntoRange) {
    Prefs::SetInt("DirtCleaned_currentLevel", -4);
    Prefs::SetInt("DirtCleaned_currentProgress", std::numeric_limits<int>::max());
    Prefs::SetInt("MachinesRepaired_currentLevel", 9);
    Prefs::SetInt("CustomerAttended_currentProgress", -3);
    OpenQuiet();
    achievements().AddProgress(AchievementType::DirtCleaned, 1);
    EXPECT_EQ(MedalsOn(AchievementRow(0)), 1);
    EXPECT_EQ(Prefs::GetInt("MachinesRepaired_currentLevel"), 3);
    EXPECT_THAT(AchievementRow(2).Progress->text, testing::StartsWith("0/"));
}

}  // namespace
}  // namespace game

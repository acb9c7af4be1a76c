/*
 * Keeps one calendar day's missions in memory and in preferences. On start the stored set is
 * reused, or replaced by a random draw when the day has changed or the text cannot be used; the UI
 * then builds its rows on the entries themselves. Progress and claims change an entry, refresh its
 * row and write the whole list back, so a restart resumes from the last change.
 */
#include "game/store/DailyMissionsManager.h"

#include <nlohmann/json.hpp>

#include "engine/platform/DateTime.h"
#include "game/core/GymManager.h"
#include "game/core/LevelUpManager.h"
#include "game/store/DailyTasksUIManager.h"

namespace game {

// Ordered, because the stored text lists the fields in this order.
void to_json(nlohmann::ordered_json& json, const DailyTask& task) {
    json = {{"TaskType", task.TaskType}, {"IsCompleted", task.IsCompleted}, {"IsClaimed", task.IsClaimed},
            {"XpReward", task.XpReward}, {"CashReward", task.CashReward},   {"Progress", task.Progress},
            {"Goal", task.Goal}};
}

namespace {

constexpr const char* kResetKey = "lastDailyReset";
constexpr const char* kTasksKey = "dailyTasks";
// Far beyond any goal or reward that is drawn.
constexpr int kLargestFigure = 10000;

bool DrawnToday() {
    using std::chrono::days;
    const auto drawn = DateTime::ParseLocal(Prefs::GetString(kResetKey));
    // Compares calendar days, not elapsed hours: a set drawn at 23:50 is stale at 00:10. A date
    // that cannot be read counts as another day.
    return drawn && floor<days>(*drawn) == floor<days>(DateTime::Now());
}

DailyTask ReadTask(const nlohmann::json& entry) {
    const auto figure = [&](const char* key, int least, int most) {
        // Read as a double so that the range is checked before the cast to int, which is undefined
        // for a number too large. A missing key reads as 0, which passes for Progress but not for
        // Goal, whose least is 1.
        const double value = entry.value(key, 0.0);
        if (value < least || value > most) throw std::out_of_range(key);
        return static_cast<int>(value);
    };
    // Read first because it bounds Progress: with a goal of 5, a stored progress of 7 throws.
    const int goal = figure("Goal", 1, kLargestFigure);
    return {.TaskType = static_cast<TaskType>(figure("TaskType", 0, static_cast<int>(TaskType::SellProduct))),
            .IsCompleted = entry.value("IsCompleted", false),
            .IsClaimed = entry.value("IsClaimed", false),
            .XpReward = figure("XpReward", 0, kLargestFigure),
            .CashReward = figure("CashReward", 0, kLargestFigure),
            .Progress = figure("Progress", 0, goal),
            .Goal = goal};
}

/// Empty when the text is missing or anything in it makes no sense.
std::vector<DailyTask> StoredTasks() try {
    const auto stored = nlohmann::json::parse(Prefs::GetString(kTasksKey));
    std::vector<DailyTask> tasks;
    // One entry that throws discards the whole list, so Start draws a full set instead of keeping
    // part of one.
    for (const auto& entry : stored.at("tasks")) tasks.push_back(ReadTask(entry));
    return tasks;
} catch (const std::exception&) {
    return {};
}

}  // namespace

void DailyMissionsManager::Start() {
    if (!DrawnToday()) {
        Prefs::SetString(kResetKey, DateTime::ToText(DateTime::Now()));
        // With yesterday's list gone, StoredTasks returns nothing, and that is what makes Start
        // draw again.
        Prefs::DeleteKey(kTasksKey);
    }
    dailyTasks = StoredTasks();
    if (dailyTasks.empty()) DrawTasks();
    // Comes last because the rows keep the addresses of the entries, which a later push_back could
    // move.
    dailyTasksUIManager->Initialize(dailyTasks);
}

void DailyMissionsManager::DrawTasks() {
    using enum TaskType;
    std::vector pool{RepairMachine, AttendCustomer, CleanDirt, RemoveSmell, PickGarbage};
    // Not the licence's own key: while the counter sells nothing, nobody should be asked to sell.
    if (Prefs::GetInt("shopLicense") == 1) pool.push_back(SellProduct);
    // A kind stays in the pool after it is picked, so a day may hold two missions of the same
    // kind.
    for (int i = 0; i < rules.perDay; ++i)
        dailyTasks.push_back({.TaskType = Random::Pick(pool),
                              .XpReward = rules.xp,
                              .CashReward = rules.cash,
                              .Goal = Random::Range(rules.leastGoal, rules.mostGoal + 1)});
    SaveTasks();
}

void DailyMissionsManager::AddProgress(TaskType taskType) {
    // Completed missions are passed over, so with two of a kind the second starts counting only
    // when the first is done. One chore never counts for both.
    const auto task =
        std::ranges::find_if(dailyTasks, [&](const DailyTask& t) { return t.TaskType == taskType && !t.IsCompleted; });
    if (task == dailyTasks.end()) return;
    task->Progress = std::min(task->Progress + 1, task->Goal);
    task->IsCompleted = task->Progress == task->Goal;
    dailyTasksUIManager->UpdateTaskUI(*task);
    if (task->IsCompleted) dailyTasksUIManager->ShowDots(true);
    SaveTasks();
}

void DailyMissionsManager::GrantRewards(DailyTask& task) {
    // The claimed flag is stored with the mission, so the reward is not paid again after a restart
    // on the same day.
    if (!task.IsCompleted || task.IsClaimed) return;
    GymManager::SetCash(GymManager::Cash() + static_cast<float>(task.CashReward));
    LevelUpManager::instance->AddXp(task.XpReward);
    task.IsClaimed = true;
    dailyTasksUIManager->UpdateTaskUI(task);
    dailyTasksUIManager->ShowDots(false);
    SaveTasks();
}

void DailyMissionsManager::SaveTasks() const {
    // A single key and value in braces becomes an object with a "tasks" array, the shape that
    // StoredTasks reads.
    Prefs::SetString(kTasksKey, nlohmann::ordered_json{{"tasks", dailyTasks}}.dump());
}

}  // namespace game

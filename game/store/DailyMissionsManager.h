#pragma once

#include "game/Common.h"

namespace game {

class DailyTasksUIManager;

/// One mission: a number of chores of one kind.
struct DailyTask {
    game::TaskType TaskType{};
    bool IsCompleted = false;
    bool IsClaimed = false;
    int XpReward = 0;
    int CashReward = 0;
    int Progress = 0;
    int Goal = 0;
};

/// Today's missions. A new set is drawn when the scene starts on another calendar day.
class DailyMissionsManager final : public Component {
public:
    struct Rules {
        int perDay, leastGoal, mostGoal, cash, xp;
    };

    static inline Ref<DailyMissionsManager> instance;

    explicit DailyMissionsManager(Rules missionRules) : rules(missionRules) {}

    /// Counts a chore for the first open mission of its kind.
    void AddProgress(TaskType taskType);
    /// Pays for a completed mission, once.
    void GrantRewards(DailyTask& task);

    void Awake() override { instance = this; }
    void Start() override;

    const Rules rules;
    /// The rows point at these, so the list stays as it is after Start.
    std::vector<DailyTask> dailyTasks;
    Ref<DailyTasksUIManager> dailyTasksUIManager;

private:
    void DrawTasks();
    void SaveTasks() const;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

struct DailyTask {
    game::TaskType TaskType;
    bool IsCompleted = false;
    int Progress = 0;
    int Goal = 0;
};

/// Today's missions.
class DailyMissionsManager final : public Component {
public:
    static inline Ref<DailyMissionsManager> instance;

    /// Counts a chore for the first open mission of its kind.
    void AddProgress(TaskType taskType) {
        const auto task = std::ranges::find_if(
            dailyTasks, [&](const DailyTask& t) { return t.TaskType == taskType && !t.IsCompleted; });
        if (task != dailyTasks.end()) task->IsCompleted = ++task->Progress >= task->Goal;
    }

    void Awake() override { instance = this; }

    std::vector<DailyTask> dailyTasks;
};

}  // namespace game

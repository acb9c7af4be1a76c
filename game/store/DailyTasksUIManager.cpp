/*
 * Ties each mission to its row by the mission's address. The click handler and the map both keep
 * that address, so UpdateTaskUI must be given the list's own entry; a copy is not found and `at`
 * throws.
 */
#include "game/store/DailyTasksUIManager.h"

#include "engine/core/SceneManager.h"

namespace game {

void DailyTasksUIManager::Initialize(std::vector<DailyTask>& tasks) {
    for (DailyTask& task : tasks) {
        TaskUI& row = *Instantiate(taskUIPrefab, {}, {}, &taskListContainer->gameObject()).GetComponent<TaskUI>();
        row.claimBtn->onClick.Add([&task] { DailyMissionsManager::instance->GrantRewards(task); });
        row.Fill(task);
        taskUIs[&task] = &row;
    }
}

void DailyTasksUIManager::ShowDots(bool shown) {
    Show(NotificationDot, shown);
    Show(tabDot, shown);
}

}  // namespace game

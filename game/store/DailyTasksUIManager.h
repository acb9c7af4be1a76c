#pragma once

#include <map>

#include "game/store/TaskUI.h"

namespace game {

/// The tablet's list of missions.
class DailyTasksUIManager final : public Component {
public:
    /// Makes a row for each mission.
    void Initialize(std::vector<DailyTask>& tasks);
    void UpdateTaskUI(const DailyTask& task) { taskUIs.at(&task)->Fill(task); }
    /// The dots say that a mission has become claimable.
    void ShowDots(bool shown);

    std::string taskUIPrefab;
    /// On the tablet's button and on its missions tab.
    Ref<GameObject> NotificationDot, tabDot;
    Ref<Transform> taskListContainer;
    std::map<const DailyTask*, Ref<TaskUI>> taskUIs;
};

}  // namespace game

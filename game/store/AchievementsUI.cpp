/*
 * Brings the panel's rows in line with the achievement manager's list: rows are added while there
 * are too few, then each is refilled by index.
 */
#include "game/store/AchievementsUI.h"

#include "engine/core/SceneManager.h"

namespace game {

void AchievementsUI::UpdateUI() {
    const std::vector<Achievement>& achievements = AchievementManager::instance->achievements;
    while (rows_.size() < achievements.size())
        rows_.emplace_back(
            Instantiate(achievementPrefab, {}, {}, &achievementPanel->gameObject()).GetComponent<AchievementItem>());
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->Fill(achievements[i]);
}

}  // namespace game

#pragma once

#include "game/store/AchievementItem.h"

namespace game {

/// The list on the achievements panel.
class AchievementsUI final : public Component {
public:
    /// Shows every achievement as it stands. Rows are made once and then written over.
    void UpdateUI();

    /// The parent of the rows.
    Ref<Transform> achievementPanel;
    std::string achievementPrefab;

private:
    std::vector<Ref<AchievementItem>> rows_;
};

}  // namespace game

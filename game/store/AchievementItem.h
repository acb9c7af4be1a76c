#pragma once

#include "game/store/AchievementManager.h"

namespace game {

/// A row of the achievements panel.
class AchievementItem final : public Component {
public:
    void Fill(const Achievement& achievement);

    Ref<Text> Type, Name, Progress, cash, xp;
    Ref<Image> icon, ProgressFill;
    /// By AchievementType.
    std::vector<Sprite> icons;
    /// Bronze, silver, gold.
    std::array<Ref<GameObject>, Achievement::kTiers> Medals;
    /// The reward gives way to the mark when the last tier is reached.
    Ref<GameObject> reward, completedMark;
};

}  // namespace game

/*
 * Fills one row from an Achievement: title, medals, and either the current tier's goal and reward
 * or the completed mark.
 */
#include "game/store/AchievementItem.h"

#include "engine/ui/LocalizedText.h"

namespace game {

void AchievementItem::Fill(const Achievement& achievement) {
    const int tier = achievement.currentLevel;
    icon->sprite = icons.at(static_cast<size_t>(achievement.name));
    ShowTerm(*Type, ToString(achievement.name));
    ShowTerm(*Name, achievement.CurrentFunnyTitle());
    // With two tiers reached, medals 0 and 1 show.
    for (int i = 0; i < Achievement::kTiers; ++i) Show(Medals[i], tier > i);
    Show(reward, !achievement.complete());
    Show(completedMark, achievement.complete());
    if (achievement.complete()) {
        ShowTerm(*Progress, "Completed");
        ProgressFill->SetFillAmount(1);
        // The tier is now kTiers, one past the end of the arrays read below.
        return;
    }
    const int goal = achievement.levelRequirements[tier];
    cash->text = fmt::format("{}$", achievement.cash[tier]);
    xp->text = std::to_string(achievement.xp[tier]);
    Progress->text = fmt::format("{}/{}", achievement.currentProgress, goal);
    // Without the casts, 3 of 10 would divide to 0 rather than 0.3.
    ProgressFill->SetFillAmount(static_cast<float>(achievement.currentProgress) / static_cast<float>(goal));
}

}  // namespace game

#pragma once

#include <array>

#include "game/Common.h"

namespace game {

class AchievementsUI;

/// A lifetime count of one chore, in three tiers that each start from zero.
struct Achievement {
    static constexpr int kTiers = 3;

    bool complete() const { return currentLevel >= kTiers; }
    std::string CurrentFunnyTitle() const { return complete() ? "Achievement Master!" : funnyTitles[currentLevel]; }
    /// Reaches one tier at most, and hands its cash and experience to `pay`.
    void AddProgress(int amount, const std::function<void(int, int)>& pay);

    AchievementType name{};
    std::array<std::string, kTiers> funnyTitles;
    std::array<int, kTiers> levelRequirements{}, cash{}, xp{};
    /// The tiers reached.
    int currentLevel = 0;
    int currentProgress = 0;
};

/// Counts the player's chores towards the achievements, and pays for each tier at once.
class AchievementManager final : public Component {
public:
    static inline Ref<AchievementManager> instance;

    void AddProgress(AchievementType achievementName, int amount);
    void SaveAchievements() const;
    void LoadAchievements();

    void Awake() override { instance = this; }
    void Start() override;

    Ref<AchievementsUI> achievementsUI;
    std::vector<Achievement> achievements;
};

}  // namespace game

/*
 * Counts chores towards achievement tiers, pays for them and keeps them in Prefs. The manager's
 * AddProgress finds the achievement, lets it advance with a callback that pays cash and
 * experience, then saves and refreshes the panel. Start loads before it draws, so the panel shows
 * the saved state.
 */
#include "game/store/AchievementManager.h"

#include "game/core/GymManager.h"
#include "game/core/LevelUpManager.h"
#include "game/store/AchievementsUI.h"

namespace game {
namespace {

std::string LevelKey(const Achievement& achievement) {
    return ToString(achievement.name) + "_currentLevel";
}

std::string ProgressKey(const Achievement& achievement) {
    return ToString(achievement.name) + "_currentProgress";
}

}  // namespace

void Achievement::AddProgress(int amount, const std::function<void(int, int)>& pay) {
    if (complete()) return;
    currentProgress += amount;
    if (currentProgress < levelRequirements[currentLevel]) return;
    pay(cash[currentLevel], xp[currentLevel]);
    ++currentLevel;
    // Progress beyond the goal is dropped: 8 plus 5 against a goal of 10 pays once, and the next
    // tier starts at 0.
    currentProgress = 0;
}

void AchievementManager::Start() {
    LoadAchievements();
    achievementsUI->UpdateUI();
}

void AchievementManager::AddProgress(AchievementType achievementName, int amount) {
    const auto achievement = std::ranges::find(achievements, achievementName, &Achievement::name);
    if (achievement == achievements.end()) return;
    achievement->AddProgress(amount, [](int cash, int xp) {
        GymManager::SetCash(GymManager::Cash() + static_cast<float>(cash));
        LevelUpManager::instance->AddXp(xp);
    });
    SaveAchievements();
    achievementsUI->UpdateUI();
}

void AchievementManager::SaveAchievements() const {
    for (const Achievement& achievement : achievements) {
        Prefs::SetInt(LevelKey(achievement), achievement.currentLevel);
        Prefs::SetInt(ProgressKey(achievement), achievement.currentProgress);
    }
    Prefs::Flush();
}

void AchievementManager::LoadAchievements() {
    for (Achievement& achievement : achievements) {
        achievement.currentLevel = Prefs::GetInt(LevelKey(achievement), 0, {0, Achievement::kTiers});
        // A count that met the goal would already have moved up a tier, so the most allowed is one
        // less. A complete achievement has no requirement left to index.
        const int most = achievement.complete() ? 0 : achievement.levelRequirements[achievement.currentLevel] - 1;
        achievement.currentProgress = Prefs::GetInt(ProgressKey(achievement), 0, {0, most});
    }
}

}  // namespace game

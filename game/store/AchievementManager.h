#pragma once

#include "game/Common.h"

namespace game {

/// Counts the player's chores towards the achievements.
class AchievementManager final : public Component {
public:
    static inline Ref<AchievementManager> instance;

    void AddProgress(AchievementType achievementName, int amount) {
        const std::string key = ToString(achievementName) + "_currentProgress";
        Prefs::SetInt(key, Prefs::GetInt(key) + amount);
    }

    void Awake() override { instance = this; }
};

}  // namespace game

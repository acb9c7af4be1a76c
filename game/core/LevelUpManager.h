#pragma once

#include "game/Common.h"
#include "game/core/Stored.h"

namespace game {

/// The experience needed to finish each level.
class LevelXpData {
public:
    /// Refuses an empty table and entries of 0 or less, with which levelling up would never end.
    explicit LevelXpData(std::vector<int> table);

    /// Levels past the table need its last entry.
    int Needed(int level) const { return LevelXp[std::clamp<size_t>(std::max(level, 0), 0, LevelXp.size() - 1)]; }

private:
    std::vector<int> LevelXp;
};

/// The player's experience and level.
class LevelUpManager final : public Component {
public:
    static inline Ref<LevelUpManager> instance;
    /// Counted from 0 and shown plus 1.
    static inline Stored<int> Level{"level", 0, {0, 9999}};

    explicit LevelUpManager(LevelXpData table) : Data(std::move(table)) {}

    /// The experience gathered inside the current level.
    static int Xp() { return Prefs::GetInt("xp", 0, {0, 100'000}); }
    /// Every gain counts twice.
    void SetXp(int xp);
    void AddXp(int amount) { SetXp(Xp() + amount); }

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;

    Ref<Image> LevelBar;
    Ref<Text> LevelText, XpText;
    LevelXpData Data;
    /// S gives experience. Off for players, whose S walks backwards.
    bool developerKeys = false;

private:
    Routine ShowAfterAMoment();
    void updateUI();
    void ShowPoints();
};

}  // namespace game

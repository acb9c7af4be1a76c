/*
 * Turns experience into levels and shows both. Gains pass through SetXp, which stores the points,
 * spends them on as many levels as they cover and then redraws the bar and texts.
 */
#include "game/core/LevelUpManager.h"

#include "engine/platform/Input.h"
#include "engine/ui/LocalizedText.h"
#include "game/services/BBInitializer.h"
#include "game/store/TabletHandler.h"
#include "game/ui/UIManager.h"

namespace game {

LevelXpData::LevelXpData(std::vector<int> table) : LevelXp(std::move(table)) {
    if (LevelXp.empty() || std::ranges::min(LevelXp) <= 0)
        throw std::invalid_argument("LevelXp needs at least one entry, and every entry above 0");
}

void LevelUpManager::SetXp(int xp) {
    // Adds the gain a second time: from 40, SetXp(50) stores 50 + 10 = 60. A drop is stored as
    // given.
    Prefs::SetInt("xp", xp + std::max(xp - Xp(), 0));
    // With a table of 100 and 200, 250 points at level 0 become 150 at level 1, where the loop
    // stops.
    while (Xp() >= Data.Needed(Level)) {
        Prefs::SetInt("xp", Xp() - Data.Needed(Level));
        Level += 1;
        StartCoroutine(UIManager::instance->ShowLevelUpScreen());
        TabletHandler::Instance->SetupAllTabItems();
    }
    updateUI();
}

void LevelUpManager::Update() {
    if (developerKeys && Input::GetKeyDown(Key::S)) AddXp(BBInitializer::TaskReward);
}

void LevelUpManager::Start() {
    // The points show from the first frame; the bar fills after a moment.
    ShowPoints();
    StartCoroutine(ShowAfterAMoment());
}

Routine LevelUpManager::ShowAfterAMoment() {
    co_await WaitForSeconds(4);
    updateUI();
}

void LevelUpManager::updateUI() {
    const int needed = Data.Needed(Level);
    // The casts keep the fraction: 50 of 200 fills 0.25, where integer division would give 0.
    tween::Fill(*LevelBar, static_cast<float>(Xp()) / static_cast<float>(needed), 0.5f);
    ShowPoints();
    ShowTerm(*LevelText, "Level {}", {std::to_string(Level + 1)});
}

void LevelUpManager::ShowPoints() {
    XpText->text = fmt::format("{} / {}", Xp(), Data.Needed(Level));
}

}  // namespace game

/*
 * Writes one daily mission into its row: icon, translated name, rewards, progress and claim state.
 */
#include "game/store/TaskUI.h"

#include "engine/ui/LocalizedText.h"

namespace game {
namespace {

// By TaskType.
constexpr const char* kNames[] = {"Repair Machines", "Attend Customers", "Clean Dirt",
                                  "Remove Smell",    "Pick Up Garbage",  "Sell Products"};

}  // namespace

void TaskUI::Fill(const DailyTask& task) {
    const auto kind = static_cast<size_t>(task.TaskType);
    // The enum value indexes both the icons and kNames, so a new task type needs an entry in each,
    // at the same position.
    icon->sprite = icons.at(kind);
    ShowTerm(*taskDescription, std::string("mission ") + kNames[kind]);
    cashText->text = fmt::format("{}$", task.CashReward);
    xpText->text = std::to_string(task.XpReward);
    progressText->text = fmt::format("{}/{}", task.Progress, task.Goal);
    // Both counts are cast first because an integer division would drop the fraction: 3 of 4 fills
    // 0.75, not 0.
    progressfill->SetFillAmount(static_cast<float>(task.Progress) / static_cast<float>(task.Goal));
    Show(claimBtn, task.IsCompleted && !task.IsClaimed);
    Show(progressIcon, task.IsClaimed);
}

}  // namespace game

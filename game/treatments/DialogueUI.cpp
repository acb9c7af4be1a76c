/*
 * Deals conversations from a shuffled deck and animates the two reply buttons that all
 * conversations share.
 */
#include "game/treatments/DialogueUI.h"

#include "game/core/GymManager.h"
#include "game/player/CameraRaycast.h"

namespace game {

DialogueNodePtr DialogueUI::GetRandomDialogueNode() {
    if (dialoguesData.empty()) return nullptr;
    // True on the first deal, and again if conversations were added or removed; the deck is then
    // rebuilt and a new round begins.
    if (shuffledDialogueNodes.size() != dialoguesData.size()) {
        shuffledDialogueNodes = dialoguesData;
        Shuffle();
    }
    DialogueNodePtr dealt = shuffledDialogueNodes[currentDialogueIndex];
    // With 3 conversations the third deal brings the index to 3, which reshuffles and returns it
    // to 0. The dealt node was copied before, so the shuffle cannot change it.
    if (++currentDialogueIndex == shuffledDialogueNodes.size()) Shuffle();
    return dealt;
}

void DialogueUI::Shuffle() {
    const auto count = static_cast<int>(shuffledDialogueNodes.size());
    // Each place swaps with itself or a later one, so places already settled are not disturbed.
    for (int i = 0; i < count; ++i) std::swap(shuffledDialogueNodes[i], shuffledDialogueNodes[Random::Range(i, count)]);
    currentDialogueIndex = 0;
}

void DialogueUI::ButtonScale(bool on) {
    const CameraRaycast& ray = *CameraRaycast::instance;
    if (ray.roomType == RoomType::None || !ray.dialogueManager) return;
    const Configs& configs = GymManager::instance->configs;
    const auto scale = [&](Button& button, const Text& label, Tween& scaling) {
        const float size = on && !label.text.empty() ? configs.dialogueButtonScale : 0;
        button.interactable = on;
        scaling.Kill();
        scaling = tween::Scale(button.transform(), Vec3(size), configs.dialogueButtonTime).SetEase(Ease::OutBack);
    };
    scale(*button1, *button1Text, scaling_[0]);
    scale(*button2, *button2Text, scaling_[1]);
}

void DialogueUI::CollapseButtons() {
    // A tween still running would overwrite the zero scale on its next step.
    for (Tween& scaling : scaling_) scaling.Kill();
    for (const Button* button : {button1, button2}) button->transform().SetLocalScale(Vec3(0));
}

}  // namespace game

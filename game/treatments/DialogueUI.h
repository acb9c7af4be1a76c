#pragma once

#include <array>

#include "game/Common.h"
#include "game/treatments/DialogueNode.h"

namespace game {

/// The panel on which every conversation is shown, and the deck they are dealt from.
class DialogueUI final : public Component {
public:
    /// Deals every conversation once, in a shuffled order, before any comes up again.
    DialogueNodePtr GetRandomDialogueNode();
    /// Grows the reply buttons that have a label, or shrinks both; only while the player faces a conversation.
    void ButtonScale(bool on);
    /// Takes the reply buttons away at once.
    void CollapseButtons();

    std::vector<DialogueNodePtr> dialoguesData;
    Ref<Text> patientText;
    Ref<Button> button1, button2;
    Ref<Text> button1Text, button2Text;
    Ref<GameObject> chatBox;
    /// Holds the chat box and the buttons.
    Ref<GameObject> parent;
    Ref<AudioSource> audioSource;
    std::vector<DialogueNodePtr> shuffledDialogueNodes;
    size_t currentDialogueIndex = 0;

private:
    void Shuffle();

    std::array<Tween, 2> scaling_;
};

}  // namespace game

#pragma once

#include "game/patients/Patient.h"
#include "game/treatments/DialogueUI.h"
#include "game/ui/UIManager.h"

namespace game {

/// One line of a psychiatric patient.
struct DialogueNode {
    std::string dialogueText;
};

/// A psychiatric patient's conversation. So far it gets no further than the opening line.
class DialogueManager final : public Component {
public:
    void StartDialogue() {
        if (std::exchange(isStart, true)) return;
        if (startingNode) UIManager::instance->dialogueUI->dialogueText->text = startingNode->dialogueText;
        patient->StartPsychatrist();
    }
    void DialogueOn(bool on) { Show(UIManager::instance->dialogueUI, on); }

    Ref<Patient> patient;
    std::shared_ptr<const DialogueNode> startingNode;
    bool isStart = false;
};

}  // namespace game

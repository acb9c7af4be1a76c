#pragma once

#include "game/patients/Patient.h"
#include "game/treatments/DialogueNode.h"

namespace game {

/// A psychiatric patient's cure: voiced lines and the doctor's replies, until the patient gets up from the couch.
class DialogueManager final : public Component {
public:
    DialogueManager();

    /// Only the first call does anything.
    void StartDialogue();
    /// Shows or hides the panel; the voices go on either way.
    void DialogueOn(bool on);
    void SelectOption(size_t index);
    void ResetDialogueBox();

    void Start() override;
    void Update() override;

    DialogueNodePtr startingNode;
    bool isStart = false;
    Ref<Patient> patient;
    Event<> onDialogueEnded;
    /// None once the conversation is over.
    DialogueNodePtr currentNode;
    std::string currentString;
    /// The typing.
    Coroutine runningRoutine;
    bool isSpeaking = false;
    /// A line is under way, or about to be.
    bool buttonNotAvailable = false;

private:
    void UpdateDialogueUI();
    Routine PatientVoice();
    Routine DoctorVoice(DoctorOption option);
    /// Voices and types a line; one without a recording is typed at reading pace.
    Routine Speak(std::string text, Recording recording);
    void OfferReplies();
    void EndDialogue();
    void ChatEnd();
};

}  // namespace game

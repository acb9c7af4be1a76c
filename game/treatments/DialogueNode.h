#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct DialogueNode;
using DialogueNodePtr = std::shared_ptr<const DialogueNode>;

/// Where the voice of a line is. A session hears few of them, so none is opened before it is spoken.
using Recording = std::filesystem::path;

/// One of the doctor's replies.
struct DoctorOption {
    /// The label of its button.
    std::string choiceText;
    Recording choiceAudio{};
    /// None ends the conversation.
    DialogueNodePtr nextNode{};
    /// What the doctor says.
    std::string Text{};
};

/// One line of a psychiatric patient, with the doctor's replies; the first two are offered.
struct DialogueNode {
    /// The line in a man's and in a woman's voice.
    struct Voices {
        Recording male, female;
    };

    std::string patientLine;
    Voices patientAudio{};
    std::vector<DoctorOption> options{};
};

}  // namespace game

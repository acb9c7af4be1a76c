#pragma once

#include "game/Common.h"

namespace game {

/// A panel that types a line out.
class ToolTip final : public Component {
public:
    /// Types only once until the panel has been hidden again.
    void ShowDialogue(std::string text);
    void HideDialogue();

    Ref<Text> dialogueText;
    std::string dialogue;

private:
    Routine Type(std::string text);

    Coroutine _enumerator;
};

}  // namespace game

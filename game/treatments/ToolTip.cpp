#include "game/treatments/ToolTip.h"

#include "engine/ui/LocalizedText.h"

namespace game {

void ToolTip::ShowDialogue(std::string text) {
    dialogue = std::move(text);
    Show(this);
    if (!_enumerator) _enumerator = StartCoroutine(Type(dialogue));
}

void ToolTip::HideDialogue() {
    StopCoroutine(std::exchange(_enumerator, {}));
    Hide(this);
}

Routine ToolTip::Type(std::string text) {
    dialogueText->text.clear();
    for (const char character : LocalizedText::Compose(text, {})) {
        dialogueText->text += character;
        co_await WaitForSeconds(0.05f);
    }
    ShowTerm(*dialogueText, std::move(text));
}

}  // namespace game

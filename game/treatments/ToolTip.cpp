/*
 * Types a composed copy of the text letter by letter, then gives the label the text itself through
 * ShowTerm.
 */
#include "game/treatments/ToolTip.h"

#include "engine/ui/LocalizedText.h"
#include "engine/ui/Typewriter.h"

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
    constexpr float kSecondsPerCharacter = 0.05f;
    const std::string shown = LocalizedText::Compose(text, {});
    dialogueText->text.clear();
    // Counted in decoded characters, not bytes, so text with multi-byte letters is typed at the
    // same pace.
    co_await TypeOut(dialogueText, shown, kSecondsPerCharacter * static_cast<float>(DecodeUtf8(shown).size()));
    ShowTerm(*dialogueText, std::move(text));
}

}  // namespace game

/*
 * Applies the frame's typing to the text while editing, and mirrors the result in the label.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Font.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void InputField::Activate() {
    editing_ = true;
    EventSystem::Select(&gameObject());
}

void InputField::Update() {
    if (editing_) Edit();
    if (label) label->text = editing_ ? text + "|" : text;
    if (placeholder) placeholder->SetActive(text.empty());
}

void InputField::Edit() {
    std::string edited = text;
    // Removes a whole character, not a byte, so an accented letter never leaves broken UTF-8.
    if (Input::GetKeyDown(Key::Backspace) && !text.empty()) edited = FirstCharacters(text, DecodeUtf8(text).size() - 1);
    edited = FirstCharacters(edited + Input::typedText(), characterLimit);
    if (edited != text) onValueChanged.Invoke(text = edited);

    // Activate has to select this object, or the edit would end here at once.
    if (Input::GetKeyDown(Key::Return) || EventSystem::selected() != &gameObject()) {
        editing_ = false;
        onEndEdit.Invoke(text);
    }
}

}  // namespace eng

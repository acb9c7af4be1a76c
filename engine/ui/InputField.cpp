#include "engine/ui/InputField.h"

#include "engine/text/Font.h"
#include "engine/ui/EventSystem.h"

namespace eng {
namespace {

void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Update() {
    if (editing_) Edit();
    if (label) label->text = editing_ ? text + "|" : text;
}

void InputField::Edit() {
    std::string edited = text;
    if (Input::GetKeyDown(Key::Backspace)) DropLastCharacter(edited);
    edited += Input::typedText();
    while (DecodeUtf8(edited).size() > characterLimit) DropLastCharacter(edited);
    if (edited != text) onValueChanged.Invoke(text = edited);

    if (Input::GetKeyDown(Key::Return) || EventSystem::selected() != &gameObject()) {
        editing_ = false;
        onEndEdit.Invoke(text);
    }
}

}  // namespace eng

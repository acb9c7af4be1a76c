#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace eng {

/// A line of text that the player types after tapping it. Return, or a press elsewhere, ends the edit.
class InputField final : public PointerHandler {
public:
    /// Begins the edit without a tap.
    void Activate();

    void OnPointerDown(const PointerEventData&) override { Activate(); }
    void Update() override;
    void OnDisable() override { editing_ = false; }

    std::string text;
    size_t characterLimit = 24;
    Ref<Text> label;
    /// Shown while the text is empty.
    Ref<GameObject> placeholder;
    Event<const std::string&> onValueChanged, onEndEdit;

private:
    void Edit();

    bool editing_ = false;
};

}  // namespace eng

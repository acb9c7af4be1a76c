/*
 * A click flips the state through SetIsOn, which updates the checkmark and then tells the
 * listeners.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// A tick box.
class Toggle final : public PointerHandler {
public:
    bool isOn() const { return on_; }
    void SetIsOnWithoutNotify(bool on) {
        on_ = on;
        if (checkmark) checkmark->SetActive(on);
    }
    void SetIsOn(bool on) {
        // Setting the same state again raises no event.
        if (on == on_) return;
        SetIsOnWithoutNotify(on);
        onValueChanged.Invoke(on);
    }

    // Brings the checkmark in line with the starting state without notifying.
    void Awake() override { SetIsOnWithoutNotify(on_); }
    void OnPointerClick(const PointerEventData&) override { SetIsOn(!on_); }

    Ref<GameObject> checkmark;
    Event<bool> onValueChanged;

private:
    bool on_ = false;
};

}  // namespace eng

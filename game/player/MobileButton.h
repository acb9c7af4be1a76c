/*
 * Holds a touch button's mode, colours, events and fade state; a press acts by mode, while a
 * release fades the colour back and raises an event only in PressAndRelease.
 */
#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/Common.h"

namespace game {

/// A touch button that taps, toggles or is held.
class MobileButton final : public PointerHandler {
public:
    enum class ButtonMode { SingleTap, Toggle, PressAndRelease };

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnDisable() override;

    Ref<Image> m_Image;
    Color m_OnPressedTransition = kWhite;
    Color m_OnReleasedTransition = kWhite;
    float m_TransitionDuration = 0.1f;
    ButtonMode m_ButtonMode = ButtonMode::SingleTap;
    Event<> m_OnButtonPressed, m_OnButtonReleased, m_OnToggleOn, m_OnToggleOff, m_OnClicked, m_OnAfterClicked;

private:
    Routine Tap();
    void FadeTo(Color color);
    Routine Transition(Color color);

    // Despite its name, the time the running fade has left; 0 when none runs.
    float m_TransitionTimeElapse = 0;
    bool m_isTogglePressed = false;
    // True between m_OnClicked and m_OnAfterClicked, so OnDisable knows that the second is still
    // owed.
    bool tapping_ = false;
    Coroutine TransitionCoroutine;
};

}  // namespace game

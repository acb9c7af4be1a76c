/*
 * Turns presses into the events of the chosen mode and fades the image between two colours. One
 * fade runs at a time: FadeTo stops the last before starting the next, and m_TransitionTimeElapse
 * carries the time left from one to the other.
 */
#include "game/player/MobileButton.h"

namespace game {

void MobileButton::OnPointerDown(const PointerEventData&) {
    switch (m_ButtonMode) {
        case ButtonMode::SingleTap:
            StartCoroutine(Tap());
            break;
        case ButtonMode::Toggle:
            m_isTogglePressed = !m_isTogglePressed;
            (m_isTogglePressed ? m_OnToggleOn : m_OnToggleOff).Invoke();
            break;
        case ButtonMode::PressAndRelease:
            m_OnButtonPressed.Invoke();
            break;
    }
    FadeTo(m_OnPressedTransition);
}

void MobileButton::OnPointerUp(const PointerEventData&) {
    if (m_ButtonMode == ButtonMode::PressAndRelease) m_OnButtonReleased.Invoke();
    FadeTo(m_OnReleasedTransition);
}

void MobileButton::OnDisable() {
    // Hiding the button stops its routines; finish what they were doing.
    if (std::exchange(tapping_, false)) m_OnAfterClicked.Invoke();
    m_Image->color = m_OnReleasedTransition;
    m_TransitionTimeElapse = 0;
}

Routine MobileButton::Tap() {
    tapping_ = true;
    m_OnClicked.Invoke();
    co_await NextFrame();
    // Cleared before the event, so that a listener that hides the button does not make OnDisable
    // raise it a second time.
    tapping_ = false;
    m_OnAfterClicked.Invoke();
}

void MobileButton::FadeTo(Color color) {
    StopCoroutine(TransitionCoroutine);
    TransitionCoroutine = StartCoroutine(Transition(color));
}

Routine MobileButton::Transition(Color color) {
    // A fade that interrupts another takes as long as the other had run.
    m_TransitionTimeElapse = m_TransitionDuration - m_TransitionTimeElapse;
    while (m_TransitionTimeElapse > 0) {
        // Dividing by the time left makes the change even: 0.1 seconds at 0.02 a frame gives
        // shares of 1/5, 1/4, 1/3, 1/2 and 1.
        m_Image->color = Lerp(m_Image->color, color, Time::deltaTime() / m_TransitionTimeElapse);
        m_TransitionTimeElapse -= Time::deltaTime();
        co_await NextFrame();
    }
    m_Image->color = color;
    // Leaves the next fade its full duration.
    m_TransitionTimeElapse = 0;
}

}  // namespace game

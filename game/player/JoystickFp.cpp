/*
 * Turns touches into a walking direction and strength. A press records where the finger landed,
 * brings the base there in the Float and Dynamic modes and runs the first drag; each drag limits
 * the finger's offset to the base's radius and publishes it as output_; a release zeroes it. A
 * mode chosen by SetMode waits in m_JoystickMode until OnChangeSettings copies it to mode_.
 */
#include "game/player/JoystickFp.h"

#include "game/tutorial/TutorialManager.h"

namespace game {
namespace {

// Halves go to the even digit.
float ThreeDecimals(float value) {
    return static_cast<float>(std::nearbyint(value * 1000.0) / 1000);
}

}  // namespace

void JoystickFp::Start() {
    m_Canvas = gameObject().GetComponentInParent<Canvas>();
    if (!m_Canvas) Log::Error("Joystick is not in the canvas!");
    RectTransform& handle = *m_HandleRectTransform;
    handle.pivot = handle.anchorMin = handle.anchorMax = Vec2(0.5f);
    // Taken before Release and OnChangeSettings, which can both put the base back here.
    m_OriginalPosition = m_HandleBaseRectTransform->anchoredPosition;
    Release();
    OnChangeSettings();
}

void JoystickFp::SetMode(int mode) {
    if (mode >= 0 && mode <= static_cast<int>(JoystickMode::Dynamic)) m_JoystickMode = static_cast<JoystickMode>(mode);
}

void JoystickFp::OnChangeSettings() {
    mode_ = m_JoystickMode;
    Show(m_HandleBaseRectTransform, !BaseFollowsFinger());
    m_HandleBaseRectTransform->anchoredPosition = m_OriginalPosition;
    m_JoystickTouchArea->gameObject().GetComponent<Image>()->SetEnabled(mode_ != JoystickMode::Fixed);
}

void JoystickFp::OnPointerDown(const PointerEventData& event) {
    m_PointerIsInJoystickArea = m_Canvas != nullptr;
    m_FixedFloatPivot = event.position;
    if (BaseFollowsFinger()) {
        RectTransform& base = *m_HandleBaseRectTransform;
        Show(&base);
        base.anchoredPosition += Offset(base.screenRect().center(), event.position);
    }
    OnDrag(event);
}

void JoystickFp::OnDrag(const PointerEventData& event) {
    // Everything is compared in screen pixels, so the widgets can be anchored anywhere.
    if (mode_ != JoystickMode::Fixed && !m_JoystickTouchArea->screenRect().Contains(event.position))
        m_PointerIsInJoystickArea = false;
    // Once the finger has left the touch area the flag stays false, so sliding back in does
    // nothing until the next press.
    if (!m_PointerIsInJoystickArea) return Release();

    RectTransform& base = *m_HandleBaseRectTransform;
    const Vec2 reach = base.sizeDelta / 2.f;
    Vec2 offset =
        Offset(mode_ == JoystickMode::FixedFloating ? m_FixedFloatPivot : base.screenRect().center(), event.position);
    // On a base 100 wide the reach is 50: an offset of (80, 0) is cut to (50, 0), output 1, and in
    // Dynamic mode the base moves the other 30 after the finger.
    if (glm::length(offset) > reach.x) {
        const Vec2 clamped = Normalized(offset) * reach;
        if (mode_ == JoystickMode::Dynamic) base.anchoredPosition += offset - clamped;
        offset = clamped;
    }
    m_HandleRectTransform->anchoredPosition = InputLocalPosition = offset;
    output_ = {ThreeDecimals(offset.x / reach.x), ThreeDecimals(offset.y / reach.y)};

    // IsAt comes first, so a drag at another step does not use up the flag.
    if (TutorialManager::IsAt(2) && !std::exchange(tutorialCalledOnce, true))
        TutorialManager::instance->WaitAndContinue(2);
}

void JoystickFp::Release() {
    if (BaseFollowsFinger()) {
        Hide(m_HandleBaseRectTransform);
        m_HandleBaseRectTransform->anchoredPosition = m_OriginalPosition;
    }
    m_HandleRectTransform->anchoredPosition = InputLocalPosition = output_ = Vec2(0);
}

}  // namespace game

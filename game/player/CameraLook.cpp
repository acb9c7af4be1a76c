/*
 * Collects finger drags in Update and turns them into rotation in LateUpdate, once all touches of
 * the frame are summed in delta. The settings fields take effect through OnChangeSettings, which
 * Start also calls.
 */
#include "game/player/CameraLook.h"

#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void CameraLook::Start() {
    if (const Camera* camera = Camera::Main())
        m_CameraTransform = &camera->transform();
    else
        Log::Error("There is no main camera to look with");
    OnChangeSettings();
}

void CameraLook::SetMode(int value) {
    // Reverses the order of the enum: 0 gives 2, which is All, and 2 gives 0, FirstTouch. Other
    // values are ignored.
    if (value >= 0 && value <= 2) m_TouchDetectMode = static_cast<TouchDetectMode>(2 - value);
}

void CameraLook::OnChangeSettings() {
    invertX = m_InvertX ? -1 : 1;
    invertY = m_InvertY ? -1 : 1;
    mode_ = m_TouchDetectMode;
}

bool CameraLook::IsTouchAvailable(int fingerId) const {
    if (m_AvailableTouchesId.empty()) return false;
    if (mode_ == TouchDetectMode::All) return std::ranges::count(m_AvailableTouchesId, fingerId) > 0;
    return fingerId ==
           (mode_ == TouchDetectMode::FirstTouch ? m_AvailableTouchesId.front() : m_AvailableTouchesId.back());
}

void CameraLook::Update() {
    for (const Touch& touch : Input::touches()) {
        // A finger that comes down on the interface is never tracked, even if it later slides off
        // it.
        if (touch.phase == TouchPhase::Began && !EventSystem::IsPointerOverGameObject(touch.fingerId) &&
            std::ssize(m_AvailableTouchesId) <= m_TouchLimit)
            m_AvailableTouchesId.push_back(touch.fingerId);
        if (IsTouchAvailable(touch.fingerId) && touch.deltaPosition != Vec2(0)) {
            delta += touch.deltaPosition;
            if (TutorialManager::IsAt(1) && !std::exchange(tutorialCalledOnce, true))
                TutorialManager::instance->WaitAndContinue(2);
        }
        // Comes after the drag is added, so the movement of a finger's last frame still counts.
        if (touch.released()) std::erase(m_AvailableTouchesId, touch.fingerId);
    }
}

void CameraLook::LateUpdate() {
    // The drag alone decides the turn, whatever the frame rate; nothing turns while the time stands still.
    const float scale = Time::deltaTime() > 0 ? kSensitivityFrame : 0;
    // Empties delta even when the scale is 0, so a drag made while time stands still causes no
    // jump afterwards.
    const Vec2 turn = std::exchange(delta, Vec2(0)) * m_Sensitivity * scale;
    m_HorizontalRot = turn.x * invertX;
    m_VerticalRot = std::clamp(m_VerticalRot + turn.y * invertY, -m_BottomClamp, m_TopClamp);
    if (m_CameraTransform) m_CameraTransform->SetLocalEulerAngles({m_VerticalRot, 0, 0});
    // Yaw is multiplied onto the current rotation every frame, and normalizing stops rounding
    // errors from building up.
    transform().SetLocalRotation(glm::normalize(transform().localRotation() * Euler(0, m_HorizontalRot, 0)));
}

}  // namespace game

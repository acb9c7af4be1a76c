/*
 * Moves the field of view at a steady rate between its resting value and a wider one, which it
 * seeks while the player sprints without crouching. Where a Fov_Controller shares the camera, only
 * m_CurrentFov changes here and the camera is left to that zoom.
 */
#include "game/player/FovKick.h"

#include "game/patients/Fov_Controller.h"
#include "game/player/MovementController.h"

namespace game {

void FovKick::Start() {
    m_Camera = gameObject().GetComponentInChildren<Camera>();
    m_MovementController = gameObject().GetComponent<MovementController>();
    m_OriginalFov = m_CurrentFov = m_Camera->fieldOfView;
    // Both would write the camera's view, and each would undo the other.
    zoom_ = m_Camera->gameObject().GetComponent<Fov_Controller>();
    if (zoom_) zoom_->kick = this;
}

void FovKick::FixedUpdate() {
    const bool kicking = m_MovementController->Input_Sprint && !m_MovementController->Input_Crouch;
    const float wanted = kicking ? m_OriginalFov + m_Ammount : m_OriginalFov;
    const float shown = zoom_ ? m_CurrentFov : m_Camera->fieldOfView;
    if (shown == wanted) return;
    // With the defaults, 10 degrees over 1 second at a 0.02-second step gives 0.2 degrees; the
    // clamp below stops an overshoot.
    const float step = m_Ammount / m_Delay * Time::fixedDeltaTime;
    m_CurrentFov = std::clamp(m_CurrentFov + (kicking ? step : -step), m_OriginalFov, m_OriginalFov + m_Ammount);
    if (!zoom_) m_Camera->fieldOfView = m_CurrentFov;
}

}  // namespace game

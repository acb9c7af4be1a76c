#pragma once

#include "game/Common.h"

namespace game {

/// Turns the body and tilts the camera from drags on the free part of the screen.
class CameraLook final : public Component {
public:
    /// Which of several fingers turns the view.
    enum class TouchDetectMode { FirstTouch, LastTouch, All };

    float& Sensitivity_X() { return m_Sensitivity.x; }
    float& Sensitivity_Y() { return m_Sensitivity.y; }
    /// 0 is All, 1 LastTouch, 2 FirstTouch. Takes effect with the next OnChangeSettings.
    void SetMode(int value);
    void OnChangeSettings();

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    /// Fingers lifted while the look is off would otherwise stay tracked for good.
    void OnDisable() override { m_AvailableTouchesId.clear(); }

    float m_BottomClamp = 90;
    float m_TopClamp = 90;
    bool m_InvertX = false;
    bool m_InvertY = false;
    int m_TouchLimit = 10;
    /// Degrees that a drag of 60 pixels turns the view by.
    Vec2 m_Sensitivity{1};
    TouchDetectMode m_TouchDetectMode = TouchDetectMode::FirstTouch;
    /// This frame's yaw step.
    float m_HorizontalRot = 0;
    /// The pitch; positive looks down.
    float m_VerticalRot = 0;
    /// The pixels dragged this frame.
    Vec2 delta{0};
    bool tutorialCalledOnce = false;

private:
    /// The stored sensitivities were tuned for a turn scaled by the frame time at 60 frames a second.
    static constexpr float kSensitivityFrame = 1.f / 60;

    bool IsTouchAvailable(int fingerId) const;

    float invertX = 1;
    float invertY = 1;
    TouchDetectMode mode_ = TouchDetectMode::FirstTouch;
    std::vector<int> m_AvailableTouchesId;  // oldest first
    Ref<Transform> m_CameraTransform;
};

}  // namespace game

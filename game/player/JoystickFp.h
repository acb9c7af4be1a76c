#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "game/Common.h"

namespace game {

/// The on-screen stick that walks the player.
class JoystickFp final : public PointerHandler {
public:
    enum class JoystickMode {
        Fixed,          ///< steers from the base's centre
        FixedFloating,  ///< the base stays, but steering starts where the finger lands
        Float,          ///< the base appears under the finger
        Dynamic         ///< the base appears under the finger and trails it
    };

    /// From -1 to 1, with three decimals.
    float Horizontal() const { return output_.x; }
    float Vertical() const { return output_.y; }
    /// Takes effect with the next OnChangeSettings.
    void SetMode(int mode);
    void OnChangeSettings();

    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData&) override { Release(); }

    JoystickMode m_JoystickMode = JoystickMode::Fixed;
    Ref<RectTransform> m_HandleRectTransform, m_HandleBaseRectTransform, m_JoystickTouchArea;
    /// The handle's offset from the base's centre, in canvas units.
    Vec2 InputLocalPosition{0};
    bool tutorialCalledOnce = false;

private:
    bool BaseFollowsFinger() const { return mode_ == JoystickMode::Float || mode_ == JoystickMode::Dynamic; }
    /// From a screen point to another, in canvas units.
    Vec2 Offset(Vec2 from, Vec2 to) const { return (to - from) / m_Canvas->scaleFactor(); }
    void Release();

    JoystickMode mode_ = JoystickMode::Fixed;
    Vec2 m_OriginalPosition{0};
    Vec2 m_FixedFloatPivot{0};
    bool m_PointerIsInJoystickArea = false;
    Ref<Canvas> m_Canvas;
    Vec2 output_{0};
};

}  // namespace game

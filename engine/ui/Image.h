#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A sprite, or a plain rectangle without one.
class Image final : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical, Radial };

    /// How much of it shows, from the left, from the bottom, or clockwise from the top.
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

    void Draw(Painter& painter, const Placement& placement) const override;
    /// Less the border, where a sprite has its rounded corners.
    Rect CoveredArea(const Placement& placement) const override;

    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The size, in canvas units, that the sprite's border is drawn at.
    float borderSize = 12;

private:
    float fillAmount_ = 1;
};

}  // namespace eng

/*
 * Draws a sprite as far as its fill amount shows it, and reports which pixels it hides completely.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Painter.h"

namespace eng {

void Image::Draw(Painter& painter, const Placement& placement) const {
    if (fillMethod == FillMethod::Radial) return painter.DrawSector(sprite, placement.rect, fillAmount_, color);
    Rect filled = placement.rect;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    filled.max[axis] = Lerp(filled.min[axis], filled.max[axis], fillAmount_);
    // Only the clip shrinks; the sprite still spans the full rect, so a half-filled bar shows half
    // the picture rather than a squeezed one.
    painter.Clip(filled);
    const auto* button = gameObject().GetComponent<Button>();
    painter.DrawSprite(sprite, placement.rect, borderSize * placement.scale, button ? button->Tint(color) : color);
}

Rect Image::CoveredArea(const Placement& placement) const {
    if (!coversWorld || fillAmount_ < 1) return {};
    // The border is scaled as in Draw, so both agree on the corners.
    const float border = sprite && sprite->border > 0 ? borderSize * placement.scale : 0;
    return {placement.rect.min + border, placement.rect.max - border};
}

}  // namespace eng

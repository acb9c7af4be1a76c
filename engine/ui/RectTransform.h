#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// Where a widget is on the screen.
struct Placement {
    /// In pixels.
    Rect rect;
    /// Pixels per canvas unit.
    float scale = 1;
};

/// Places a widget in its parent's rectangle, in canvas units. The transform's x scale grows it about its pivot.
class RectTransform final : public Component {
public:
    Placement PlaceIn(const Placement& parent) const;
    /// Worked out down from the canvas.
    Placement placement() const;
    Rect screenRect() const { return placement().rect; }
    /// In canvas units.
    Vec2 size() const;

    /// Fractions of the parent; where they differ, the widget stretches with it.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchor to the pivot.
    Vec2 anchoredPosition{0};
    /// The size beyond the space between the anchors.
    Vec2 sizeDelta{0};
};

}  // namespace eng

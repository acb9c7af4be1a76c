#pragma once

#include "engine/ui/RectTransform.h"

namespace eng {

class Painter;

/// Base of the widgets that are drawn; an object has at most one.
class Graphic : public Component {
public:
    virtual void Draw(Painter& painter, const Placement& placement) const = 0;
    /// Where, in pixels, nothing behind it shows through; empty unless it `coversWorld`.
    virtual Rect CoveredArea(const Placement& placement) const { return coversWorld ? placement.rect : Rect{}; }

    Color color = kWhite;
    /// Takes the touches that land on it.
    bool raycastTarget = false;
    /// Disabling this graphic also hides what is below it, such as a button's caption.
    bool carriesChildren = false;
    /// Opaque and drawn over the world, which is then left undrawn behind it.
    bool coversWorld = false;
};

}  // namespace eng

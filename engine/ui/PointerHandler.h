#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// In screen pixels.
struct PointerEventData {
    int fingerId = 0;
    Vec2 position{};
    Vec2 delta{};
};

/// A component that answers the touches landing on its widget or on one below it.
class PointerHandler : public Component {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    /// Always follows a down, even if the widget was hidden in between, so nothing stays held.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After the up, when the finger lifted over the widget it pressed.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// True keeps a scroll view around it from taking the drag over.
    virtual bool keepsDrag() const { return false; }
};

}  // namespace eng

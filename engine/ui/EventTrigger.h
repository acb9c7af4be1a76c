#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// A widget's raw pointer events, for hold-to-act buttons.
class EventTrigger final : public PointerHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { pointerDown.Invoke(data); }
    void OnDrag(const PointerEventData& data) override { drag.Invoke(data); }
    void OnPointerUp(const PointerEventData& data) override { pointerUp.Invoke(data); }

    Event<const PointerEventData&> pointerDown, drag, pointerUp;
};

}  // namespace eng

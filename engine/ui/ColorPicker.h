#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// Shows a palette in the image on the same object and reports the colour under the finger.
class ColorPicker final : public PointerHandler {
public:
    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override { OnDrag(data); }
    void OnDrag(const PointerEventData& data) override;
    bool keepsDrag() const override { return true; }

    Event<Color> onColorPicked;
};

}  // namespace eng

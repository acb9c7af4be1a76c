#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// A value picked along the widget's width.
class Slider final : public PointerHandler {
public:
    float value() const { return value_; }
    /// Clamps to the range, and raises onValueChanged if that changes the value.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEventData& data) override { OnDrag(data); }
    void OnDrag(const PointerEventData& data) override;
    bool keepsDrag() const override { return true; }

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Image> fill;
    Ref<RectTransform> handle;
    Event<float> onValueChanged;

private:
    float value_ = 0;
};

}  // namespace eng

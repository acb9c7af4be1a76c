/*
 * Touches and code both end in SetValueWithoutNotify, which keeps the value in range and moves the
 * fill and handle to match.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"

namespace eng {

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping, so a drag within one whole number raises nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds first, so the clamp has the last word.
    value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
    const float along = (value_ - minValue) / (maxValue - minValue);
    if (fill) fill->SetFillAmount(along);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = along;
}

void Slider::OnDrag(const PointerEventData& data) {
    if (!interactable) return;
    const Rect rect = gameObject().GetComponent<RectTransform>()->screenRect();
    SetValue(Lerp(minValue, maxValue, (data.position.x - rect.min.x) / rect.size().x));
}

}  // namespace eng

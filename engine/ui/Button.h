#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

/// Raises onClick when tapped. The image on the same object darkens while it is held and greys when it is off.
class Button final : public PointerHandler {
public:
    Color Tint(Color color) const {
        if (!interactable) return {glm::mix(Vec3(color), Vec3(0.55f), 0.8f), color.a * 0.7f};
        return {Vec3(color) * (held_ ? 0.78f : 1.f), color.a};
    }

    void OnPointerDown(const PointerEventData&) override { held_ = true; }
    void OnPointerUp(const PointerEventData&) override { held_ = false; }
    void OnPointerClick(const PointerEventData&) override {
        if (interactable) onClick.Invoke();
    }

    Event<> onClick;
    bool interactable = true;

private:
    bool held_ = false;
};

}  // namespace eng

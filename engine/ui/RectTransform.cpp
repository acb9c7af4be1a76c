/*
 * Works out where a widget lies in pixels by recursing up to the nearest Canvas and applying
 * PlaceIn on the way back down; nothing is cached.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {
namespace {

Placement PlacementOf(const GameObject* object) {
    if (!object) return {};
    if (const auto* canvas = object->GetComponent<Canvas>()) return canvas->placement();
    const Placement parent = PlacementOf(object->parent());
    const auto* rect = object->GetComponent<RectTransform>();
    // An object without a RectTransform passes its parent's placement on unchanged.
    return rect ? rect->PlaceIn(parent) : parent;
}

}  // namespace

Placement RectTransform::PlaceIn(const Placement& parent) const {
    const Vec2 room = parent.rect.size();
    const Vec2 pivotAt =
        parent.rect.min + glm::mix(anchorMin, anchorMax, pivot) * room + anchoredPosition * parent.scale;
    // With a parent 800 pixels wide at scale 2, centred anchors and pivot, a width of 100 and no
    // growth, the widget spans 300 to 500.
    const float grown = transform().localScale().x;
    const Vec2 pixels = ((anchorMax - anchorMin) * room + sizeDelta * parent.scale) * grown;
    return {{pivotAt - pivot * pixels, pivotAt + (1.f - pivot) * pixels}, parent.scale * grown};
}

Placement RectTransform::placement() const {
    return PlacementOf(&gameObject());
}

// The scale includes the widget's own growth, so dividing by it cancels that; at scale 0 sizeDelta
// stands in.
Vec2 RectTransform::size() const {
    const Placement placed = placement();
    return placed.scale > 0 ? placed.rect.size() / placed.scale : sizeDelta;
}

}  // namespace eng

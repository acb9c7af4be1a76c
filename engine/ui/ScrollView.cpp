#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"

namespace eng {

void ScrollView::OnDrag(const PointerEventData& data) {
    if (!vertical || !content) return;
    const RectTransform& view = *gameObject().GetComponent<RectTransform>();
    const float hidden = std::max(content->size().y - view.size().y, 0.f);
    float& offset = content->anchoredPosition.y;
    offset = std::clamp(offset + data.delta.y / view.placement().scale, 0.f, hidden);
}

}  // namespace eng

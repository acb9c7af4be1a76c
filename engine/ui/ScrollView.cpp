/*
 * Scrolling is kept in the content's anchoredPosition.y, which ScrollBy holds between 0 and the
 * hidden height, and from which LateUpdate derives the thumb's anchors.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/GameObject.h"

namespace eng {

const RectTransform& ScrollView::view() const {
    return *gameObject().GetComponent<RectTransform>();
}

// Needs `content` set, so callers test it first.
float ScrollView::hiddenHeight() const {
    return std::max(content->size().y - view().size().y, 0.f);
}

void ScrollView::ScrollBy(float distance) {
    if (!vertical || !content) return;
    float& offset = content->anchoredPosition.y;
    offset = std::clamp(offset + distance, 0.f, hiddenHeight());
}

void ScrollView::OnDrag(const PointerEventData& data) {
    ScrollBy(data.delta.y / view().placement().scale);
}

void ScrollView::LateUpdate() {
    // The content may have shrunk.
    ScrollBy(0);
    if (!thumb || !content) return;
    const float hidden = hiddenHeight();
    thumb->gameObject().parent()->SetActive(hidden > 0);
    // Leaves before the division by `hidden` below.
    if (hidden == 0) return;
    // Content of 400 in a view of 100 gives 0.25; scrolled by 150, the thumb spans 0.375 to 0.625.
    const float length = std::max(1 - hidden / content->size().y, 0.1f);
    thumb->anchorMax.y = 1 - (1 - length) * content->anchoredPosition.y / hidden;
    thumb->anchorMin.y = thumb->anchorMax.y - length;
}

}  // namespace eng

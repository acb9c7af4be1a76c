/*
 * Puts the active children into cells in child order, then fits its own height to the rows they
 * fill.
 */
#include "engine/ui/GridLayout.h"

#include "engine/core/GameObject.h"

namespace eng {

void GridLayout::Arrange() {
    // Points from the start corner into the rect: (0, 1) gives (1, -1), rightwards and down.
    const Vec2 inwards = 1.f - 2.f * startCorner;
    int count = 0;
    for (const Transform* child : transform().children()) {
        auto* rect = child->gameObject().activeSelf() ? child->gameObject().GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = startCorner;
        rect->pivot = Vec2(0.5f);
        rect->sizeDelta = cellSize;
        rect->anchoredPosition =
            (Vec2(count % columns, count / columns) * (cellSize + spacing) + cellSize / 2.f) * inwards;
        ++count;
    }
    // Rounds up: 7 children in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    gameObject().GetComponent<RectTransform>()->sizeDelta.y =
        std::max(static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y, 0.f);
}

}  // namespace eng

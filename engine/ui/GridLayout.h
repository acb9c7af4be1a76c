#pragma once

#include "engine/ui/RectTransform.h"

namespace eng {

/// Arranges its active children in cells, and grows its own height to hold them. One column is a vertical list.
class GridLayout final : public Component {
public:
    void Arrange();

    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 1;
    /// The corner the first cell sits in: (0, 1) is the top left.
    Vec2 startCorner{0, 1};
};

}  // namespace eng

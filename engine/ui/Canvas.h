#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Graphic;

/// The root of a widget tree that covers the screen.
class Canvas final : public Listed<Canvas> {
public:
    /// A graphic with all that its ancestors decide about it.
    struct Item {
        Graphic* graphic;
        Placement placement;
        Rect clip;
        float alpha;
        bool blocksRaycasts;
    };

    /// The enabled graphics of every canvas, from the bottom one to the top one.
    static std::vector<Item> VisibleGraphics();

    /// Pixels per canvas unit: the most that keeps the reference resolution on screen.
    float scaleFactor() const;
    Placement placement() const;

    Vec2 referenceResolution{1280, 720};
    /// Higher is on top.
    int sortingOrder = 0;
    /// When set, the canvas shows only while this camera is enabled.
    Ref<Camera> worldCamera;
};

}  // namespace eng

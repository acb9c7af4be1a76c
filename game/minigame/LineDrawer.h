/*
 * Shows a straight line between two given points or hides it; Awake has to run first, because it
 * finds the LineRenderer that both calls use.
 */
#pragma once

#include "engine/render/LineRenderer.h"
#include "game/Common.h"

namespace game {

/// The aiming line.
class LineDrawer final : public Component {
public:
    void UpdateLine(Vec2 startPos, Vec2 endPos) {
        lineRenderer->positions = {{startPos, -1}, {endPos, -1}};
        lineRenderer->SetEnabled(true);
    }
    void DisableLine() { lineRenderer->SetEnabled(false); }

    void Awake() override {
        lineRenderer = gameObject().GetComponent<LineRenderer>();
        // Keeps the line hidden until the first UpdateLine enables it.
        DisableLine();
        lineRenderer->width = 0.05f;
        lineRenderer->startColor = kWhite;
        lineRenderer->endColor = {0, 0, 0, 1};
        lineRenderer->positions.resize(2);
    }

    Ref<LineRenderer> lineRenderer;
};

}  // namespace game

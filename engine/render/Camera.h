#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// A view into the scene along its object's z. The enabled camera of the highest depth is the one drawn.
class Camera final : public Listed<Camera> {
public:
    /// The enabled camera tagged "MainCamera", if any.
    static Camera* Main();
    /// The camera being drawn, if any.
    static Camera* Current();

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// The ray through a screen pixel.
    Ray ScreenPointToRay(Vec2 pixel) const;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// The narrowest screen, as width over height, that the view is framed for: on a narrower one it takes in more
    /// above and below, so that nothing is lost at the sides. Zero keeps the height.
    float minAspect = 0;
    float nearClipPlane = 0.08f;
    float farClipPlane = 160;
    int depth = 0;

private:
    /// How much taller than asked the view is on this screen.
    float Widening() const;
};

}  // namespace eng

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
    float nearClipPlane = 0.08f;
    float farClipPlane = 160;
    int depth = 0;
};

}  // namespace eng

#pragma once

#include "engine/core/Service.h"
#include "engine/render/Material.h"

namespace eng {

/// The scene's ambient light, fog and sky.
struct RenderSettings : Service<RenderSettings> {
    /// The sky material's parameter: 0 by day, 1 at night.
    static constexpr const char* skyNightParameter = "_Night";

    /// Light from above and from below; walls get the mean.
    Color ambientSky{0.5f, 0.5f, 0.5f, 1};
    Color ambientGround{0.4f, 0.4f, 0.4f, 1};
    /// Also the horizon, and the background when there is no sky.
    Color fogColor{0.7f, 0.8f, 0.9f, 1};
    float fogStart = 20;
    float fogEnd = 90;
    /// Its colour is the zenith by day.
    MaterialPtr skybox;
};

}  // namespace eng

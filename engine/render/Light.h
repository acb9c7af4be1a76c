#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightShadows { None, Hard };

/// A directional light shining along its object's z. Up to four are drawn, and one of them casts shadows.
class Light final : public Listed<Light> {
public:
    Color color = kWhite;
    float intensity = 1;
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
};

}  // namespace eng

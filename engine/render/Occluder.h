#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// A rectangle in its object's xy plane that cannot be seen through, so what lies behind it need not be drawn.
/// It belongs inside something solid, such as a wall.
class Occluder final : public Listed<Occluder> {
public:
    explicit Occluder(Rect localArea) : area(localArea) {}

    const Rect area;
};

}  // namespace eng

#pragma once

#include "engine/render/Texture.h"
#include "game/core/Enums.h"

/// The display's pictures, painted from distance functions.
namespace game::sprites {

/// A white panel with round corners that stretches to any size.
eng::Sprite Panel();
eng::Sprite Disc();
eng::Sprite Ring();
eng::Sprite Swatch(eng::Color color);
inline constexpr int kLogos = 8;
/// The hospital's logos; the first is a cross.
eng::Sprite Logo(int index);
/// A face; `smile` runs from -1 to 1.
eng::Sprite Face(float smile, eng::Color color);
eng::Sprite Icon(RoomType type);

}  // namespace game::sprites

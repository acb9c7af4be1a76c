#pragma once

#include "game/scenes/kit/Kit.h"

// The shop's products. A product's model and its icon are made from one outline, so they always match.
namespace game {

/// One unit, about 0.3 high, standing on the origin.
MeshPtr ProductModel(StoreItem item);
Sprite ProductIcon(StoreItem item);

}  // namespace game

#pragma once

#include "engine/render/Renderer.h"
#include "game/Common.h"

namespace game {

/// Draws an object and all below it over the world, so that what the player holds never sinks into a wall.
inline void DrawOverTheWorld(GameObject& object, bool over = true) {
    if (auto* renderer = object.GetComponent<Renderer>()) renderer->overlay = over;
    for (const Transform* child : object.transform().children()) DrawOverTheWorld(child->gameObject(), over);
}

}  // namespace game

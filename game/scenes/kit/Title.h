#pragma once

#include "game/scenes/kit/Widgets.h"

// The game's emblem and name, as the splash, the menu and the loading screens show them.
namespace game {

/// The beating emblem above the name, 440 by 300 units.
GameObject& TitleBlock(GameObject& parent, Vec2 anchor, Vec2 offset);
/// Covers the screen with the title on the game's own backdrop.
GameObject& TitleScreen(std::string name, GameObject& canvas);
/// Puts a loading bar on a title screen; returns its fill.
Image& LoadingBar(GameObject& screen);
/// A picture that is `from` at its left or bottom edge and `to` at the other.
Sprite Shading(Axis axis, Color from, Color to);

}  // namespace game

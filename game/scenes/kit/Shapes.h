#pragma once

#include "game/Common.h"

/// What sprites are painted from. A shape is the distance from a point to its edge, negative inside; pictures span -1
/// to 1. `std::min` joins two shapes, and `std::max(a, -b)` cuts `b` out of `a`.
namespace game::sprites {

using Outline = std::function<float(Vec2)>;

inline constexpr int kIconSide = 80;

float Box(Vec2 p, Vec2 half, float radius);
/// A line with round ends; a short one is a dot.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float radius);
/// Turns a point by 45 degrees.
Vec2 Diagonal(Vec2 p);

// Grounds, which fill the picture.
float Circle(Vec2 p);
float Tile(Vec2 p);

// Figures, which fit on a ground.
float Cross(Vec2 p);
float Pill(Vec2 p);
float Heart(Vec2 p);
float Dumbbell(Vec2 p);
float Chair(Vec2 p);
float Person(Vec2 p);
float Padlock(Vec2 p);
/// A page with lines of writing.
float Sheet(Vec2 p);

std::shared_ptr<Texture> Draw(int side, const Outline& ground, Color groundColor, const Outline& figure = {},
                              Color figureColor = kWhite);
/// A row's icon: a white figure on a coloured tile.
Sprite TileIcon(Color color, const Outline& figure);
/// The same with one character of the display's font, such as "★".
Sprite GlyphIcon(Color color, std::string_view glyph);

}  // namespace game::sprites

/*
 * Turns signed distances into textures. Each outline answers for a single point, and `Draw`
 * samples a ground and an optional figure at the pixels of a picture: the figure chooses between
 * the two colours and the ground sets the alpha. The figures are put together from `Box`, `Stroke`
 * and plain circles. `TileIcon` and `GlyphIcon` both start from `Tile`, but the second blends a
 * rendered character into the finished pixels.
 */
#include "game/scenes/kit/Shapes.h"

#include "engine/text/Font.h"

namespace game::sprites {

float Box(Vec2 p, Vec2 half, float radius) {
    // The radius comes off the half size here and is given back below, so rounding never makes the
    // box larger. It must not exceed the smaller half.
    const Vec2 d = glm::abs(p) - half + radius;
    return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

float Stroke(Vec2 p, Vec2 from, Vec2 to, float radius) {
    const Vec2 along = to - from;
    // Projects `p` on the line and clamps to its ends. `from` and `to` must differ, since the
    // squared length is the divisor.
    return glm::distance(p, from + along * Clamp01(glm::dot(p - from, along) / glm::dot(along, along))) - radius;
}

Vec2 Diagonal(Vec2 p) {
    // The factor is one over the root of two, which keeps lengths, so distances measured after the
    // turn still hold.
    return Vec2(p.x + p.y, p.y - p.x) * 0.7071f;
}

float Circle(Vec2 p) {
    return glm::length(p) - 0.97f;
}
float Tile(Vec2 p) {
    return Box(p, Vec2(0.97f), 0.35f);
}
float Cross(Vec2 p) {
    return std::min(Box(p, {0.6f, 0.2f}, 0.06f), Box(p, {0.2f, 0.6f}, 0.06f));
}
float Pill(Vec2 p) {
    // The second term is positive within 0.03 of the middle, which cuts the pill into two halves.
    return std::max(Box(Diagonal(p), {0.68f, 0.27f}, 0.27f), 0.03f - std::abs(Diagonal(p).x));
}

float Heart(Vec2 p) {
    const Vec2 folded{std::abs(p.x), p.y + 0.08f};
    // Folding on x lets one lobe serve both sides. The circle's centre turns to (0.36, 0), the
    // middle of the square's side, and its radius is half that side, so the curves meet smoothly.
    return std::min(Box(Diagonal(folded), Vec2(0.36f), 0.02f), glm::distance(folded, Vec2(0.255f)) - 0.36f);
}

float Dumbbell(Vec2 p) {
    return std::min(Box(p, {0.6f, 0.08f}, 0.04f), Box({std::abs(p.x) - 0.45f, p.y}, {0.13f, 0.36f}, 0.06f));
}

float Chair(Vec2 p) {
    return std::min({Box(p - Vec2(-0.3f, 0), {0.08f, 0.6f}, 0.05f), Box(p - Vec2(0, -0.1f), {0.38f, 0.08f}, 0.05f),
                     Box(p - Vec2(0.3f, -0.33f), {0.08f, 0.27f}, 0.05f)});
}

float Person(Vec2 p) {
    const float shoulders = std::max(Box(p - Vec2(0, -0.5f), {0.52f, 0.42f}, 0.36f), -0.6f - p.y);
    return std::min(glm::distance(p, Vec2(0, 0.3f)) - 0.29f, shoulders);
}

float Padlock(Vec2 p) {
    const float keyhole = Stroke(p, {0, -0.14f}, {0, -0.36f}, 0.09f);
    // Taking `abs` of a distance leaves only its edge, here a loop 0.16 thick.
    const float shackle = std::abs(Box(p - Vec2(0, 0.15f), {0.3f, 0.48f}, 0.3f)) - 0.08f;
    // The keyhole is cut after the join, because the loop's lower bend at y = -0.33 crosses it and
    // would fill it again.
    return std::max(std::min(Box(p - Vec2(0, -0.25f), {0.52f, 0.4f}, 0.1f), shackle), -keyhole);
}

float Sheet(Vec2 p) {
    // The double fold is zero at y = 0 and y = ±0.28, so one box gives three lines.
    const float lines = Box({p.x, std::abs(std::abs(p.y) - 0.14f) - 0.14f}, {0.28f, 0.05f}, 0.04f);
    return std::max(Box(p, {0.48f, 0.62f}, 0.08f), -lines);
}

std::shared_ptr<Texture> Draw(int side, const Outline& ground, Color groundColor, const Outline& figure,
                              Color figureColor) {
    // A picture is 2 units wide, so this converts the distance to pixels and fades over one pixel.
    // With a side of 80, the edge gives 0.5 and a distance of 0.0125 gives 0.
    const auto cover = [side](float distance) { return Clamp01(0.5f - distance * static_cast<float>(side) / 2); };
    return Texture::Paint(side, [&](Vec2 uv) {
        const Vec2 p = uv * 2.f - 1.f;
        return Color(Vec3(figure ? Lerp(groundColor, figureColor, cover(figure(p))) : groundColor), cover(ground(p)));
    });
}

Sprite TileIcon(Color color, const Outline& figure) {
    return Draw(kIconSide, Tile, color, figure);
}

Sprite GlyphIcon(Color color, std::string_view glyph) {
    const Texture ink = Font().RenderGlyph(DecodeUtf8(glyph).at(0), {kIconSide * 7 / 10, true}).picture;
    const auto tile = Draw(kIconSide, Tile, color);
    const glm::ivec2 corner = (tile->size - ink.size) / 2;
    // The bounds keep to the overlap of glyph and tile. Ink 90 high on a tile of 80 has its corner
    // at -5, so rows 5 to 84 are drawn.
    for (int y = std::max(-corner.y, 0); y < std::min(ink.size.y, kIconSide - corner.y); ++y)
        for (int x = std::max(-corner.x, 0); x < std::min(ink.size.x, kIconSide - corner.x); ++x) {
            Texture::Pixel& pixel = tile->At(corner.x + x, corner.y + y);
            pixel = Lerp(Vec4(pixel), Vec4(255), static_cast<float>(ink.At(x, y).a) / 255);
        }
    return tile;
}

}  // namespace game::sprites

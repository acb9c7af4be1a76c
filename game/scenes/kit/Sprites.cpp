#include "game/scenes/kit/Sprites.h"

#include "game/scenes/kit/Kit.h"

namespace game::sprites {
namespace {

// A shape is the distance from a point to its edge, negative inside. Pictures span -1 to 1.
using Outline = std::function<float(Vec2)>;

float Box(Vec2 p, Vec2 half, float radius) {
    const Vec2 d = glm::abs(p) - half + radius;
    return glm::length(glm::max(d, 0.f)) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

Vec2 Diagonal(Vec2 p) {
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
    return std::max(Box(Diagonal(p), {0.68f, 0.27f}, 0.27f), 0.03f - std::abs(Diagonal(p).x));
}

float Heart(Vec2 p) {
    const Vec2 folded{std::abs(p.x), p.y + 0.08f};
    return std::min(Box(Diagonal(folded), Vec2(0.36f), 0.02f), glm::distance(folded, Vec2(0.255f)) - 0.36f);
}

float Dumbbell(Vec2 p) {
    return std::min(Box(p, {0.6f, 0.08f}, 0.04f), Box({std::abs(p.x) - 0.45f, p.y}, {0.13f, 0.36f}, 0.06f));
}

float Chair(Vec2 p) {
    return std::min({Box(p - Vec2(-0.3f, 0), {0.08f, 0.6f}, 0.05f), Box(p - Vec2(0, -0.1f), {0.38f, 0.08f}, 0.05f),
                     Box(p - Vec2(0.3f, -0.33f), {0.08f, 0.27f}, 0.05f)});
}

std::shared_ptr<Texture> Draw(int side, const Outline& ground, Color groundColor, const Outline& figure = {},
                              Color figureColor = kWhite) {
    const auto cover = [side](float distance) { return Clamp01(0.5f - distance * static_cast<float>(side) / 2); };
    return Texture::Paint(side, [&](Vec2 uv) {
        const Vec2 p = uv * 2.f - 1.f;
        return Color(Vec3(figure ? Lerp(groundColor, figureColor, cover(figure(p))) : groundColor), cover(ground(p)));
    });
}

}  // namespace

Sprite Panel() {
    static const Sprite panel = [] {
        const auto texture = Draw(
            40, [](Vec2 p) { return Box(p, Vec2(1), 0.8f); }, kWhite);
        texture->border = 16;
        return texture;
    }();
    return panel;
}

Sprite Disc() {
    static const Sprite disc = Draw(128, Circle, kWhite);
    return disc;
}

Sprite Ring() {
    static const Sprite ring = Draw(
        200, [](Vec2 p) { return std::abs(glm::length(p) - 0.96f) - 0.02f; }, kWhite);
    return ring;
}

Sprite Swatch(Color color) {
    return Draw(32, Tile, color);
}

Sprite Logo(int index) {
    return Draw(80, Circle, kWhite, index == 0 ? Cross : index == 1 ? Heart : Pill, palette::kRed);
}

Sprite Face(float smile, Color color) {
    const auto features = [smile](Vec2 p) {
        const float eye = glm::distance(Vec2(std::abs(p.x), p.y), Vec2(0.33f, 0.25f)) - 0.13f;
        const float mouth =
            std::max(std::abs(p.y + 0.36f - smile * (p.x * p.x * 1.3f - 0.13f)) - 0.08f, std::abs(p.x) - 0.45f);
        return std::min(eye, mouth);
    };
    return Draw(48, Circle, color, features, palette::kInk);
}

Sprite Icon(RoomType type) {
    const bool seated =
        type == RoomType::SittingArea || type == RoomType::MassageChair || type == RoomType::Psychiatrist;
    return Draw(96, Tile, ColorOf(type),
                type == RoomType::Clinic    ? Cross
                : type == RoomType::Surgery ? Heart
                : seated                    ? Chair
                                            : Dumbbell);
}

}  // namespace game::sprites

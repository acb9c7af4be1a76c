#include "game/scenes/kit/Sprites.h"

#include "game/scenes/kit/Kit.h"
#include "game/scenes/kit/Shapes.h"

namespace game::sprites {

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

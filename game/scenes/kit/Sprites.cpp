/*
 * Paints the display's stock pictures: panels, discs, logos, faces and room icons. The outlines at
 * the top build on the shapes of `Shapes.h`, and the functions below hand them to `Draw` or
 * `TileIcon`. Pictures that are the same for every caller are painted on first use and kept in
 * statics, while `Swatch`, `Face` and `Icon` paint a new texture at each call. Panel, disc and
 * ring are white, so that a widget's colour can tint them.
 */
#include "game/scenes/kit/Sprites.h"

#include "game/scenes/kit/Kit.h"
#include "game/scenes/kit/Shapes.h"

namespace game::sprites {
namespace {

// Three crossing bars. The first is upright; the second is measured in axes turned by 30 degrees,
// and the fold into one quarter mirrors it into the third.
float StarOfLife(Vec2 p) {
    const Vec2 q = glm::abs(p);
    const Vec2 turned{q.x * 0.866f + q.y * 0.5f, q.y * 0.866f - q.x * 0.5f};
    return std::min(Box(q, {0.16f, 0.66f}, 0.03f), Box(turned, {0.66f, 0.16f}, 0.03f));
}

float Pulse(Vec2 p) {
    const Vec2 trace[] = {{-0.68f, 0}, {-0.34f, 0}, {-0.14f, 0.5f}, {0.12f, -0.5f}, {0.32f, 0}, {0.68f, 0}};
    // A start of 1 is far enough outside to give no coverage, so it leaves no mark on the picture.
    float distance = 1;
    for (size_t i = 1; i < std::size(trace); ++i)
        distance = std::min(distance, Stroke(p, trace[i - 1], trace[i], 0.08f));
    return distance;
}

float Drop(Vec2 p) {
    const Vec2 q{std::abs(p.x), p.y + 0.2f};
    // A circle of 0.43 below, and straight sides above that touch it. The test finds the line
    // where a side leaves the circle, at 30 degrees, and there both formulas agree. The tip is at
    // 0.43 / 0.5 - 0.2 = 0.66.
    return q.y > q.x * 0.577f ? q.x * 0.866f + q.y * 0.5f - 0.43f : glm::length(q) - 0.43f;
}

float Leaf(Vec2 p) {
    const Vec2 q = Diagonal(p);
    // The blade is the overlap of two circles. Folding y measures a point in either half from the
    // centre on the far side, which gives a half width of 0.74 - 0.38 = 0.36.
    const float blade = glm::distance(Vec2(q.x - 0.05f, std::abs(q.y)), Vec2(0, -0.38f)) - 0.74f;
    const float vein = Stroke(q, {-0.35f, 0}, {0.35f, 0}, 0.03f);
    // The stalk is joined after the vein is cut, and overlaps the blade's tip near x = -0.585.
    return std::min(std::max(blade, -vein), Stroke(q, {-0.72f, 0}, {-0.55f, 0}, 0.05f));
}

float Moon(Vec2 p) {
    // A disc with a smaller one cut from its upper right, which leaves a crescent.
    return std::max(glm::length(p) - 0.62f, 0.52f - glm::distance(p, Vec2(0.28f, 0.18f)));
}

float Bubble(Vec2 p) {
    // The double fold has its zeros at x = 0 and x = ±0.28, so one circle gives three dots.
    const float dots = glm::length(Vec2(std::abs(std::abs(p.x) - 0.14f) - 0.14f, p.y - 0.12f)) - 0.08f;
    const float tail = Stroke(p, {-0.15f, -0.2f}, {-0.36f, -0.5f}, 0.09f);
    return std::max(std::min(Box(p - Vec2(0, 0.12f), {0.62f, 0.42f}, 0.25f), tail), -dots);
}

float Bike(Vec2 p) {
    return std::min(
        {std::abs(glm::distance(p, Vec2(0.24f, -0.24f)) - 0.27f) - 0.07f,
         Stroke(p, {-0.55f, -0.56f}, {0.55f, -0.56f}, 0.06f), Stroke(p, {-0.2f, -0.56f}, {-0.38f, 0.2f}, 0.06f),
         Stroke(p, {-0.55f, 0.24f}, {-0.2f, 0.24f}, 0.08f), Stroke(p, {0.24f, -0.24f}, {0.4f, 0.52f}, 0.06f),
         Stroke(p, {0.4f, 0.52f}, {0.12f, 0.56f}, 0.06f)});
}

float Pulldown(Vec2 p) {
    // The bar and the arm are given for one side and mirrored by the fold; the head and the body
    // lie on the centre line and need none.
    const Vec2 folded{std::abs(p.x), p.y};
    return std::min({Stroke(folded, {0, 0.56f}, {0.62f, 0.56f}, 0.06f), glm::distance(p, Vec2(0, 0.2f)) - 0.17f,
                     Stroke(folded, {0.4f, 0.56f}, {0.36f, 0.05f}, 0.07f),
                     Stroke(folded, {0.36f, 0.05f}, {0, -0.14f}, 0.07f),
                     Box(p - Vec2(0, -0.34f), {0.19f, 0.28f}, 0.08f)});
}

float Oars(Vec2 p) {
    const Vec2 folded{std::abs(p.x), p.y};
    return std::min({Stroke(folded, {0, 0.05f}, {0.5f, 0.55f}, 0.06f),
                     Stroke(folded, {0, 0.05f}, {0.3f, -0.25f}, 0.06f),
                     Stroke(folded, {0.3f, -0.25f}, {0.48f, -0.45f}, 0.16f)});
}

float Recliner(Vec2 p) {
    return std::min(
        {Stroke(p, {-0.45f, 0.45f}, {-0.22f, -0.15f}, 0.17f), Stroke(p, {-0.22f, -0.15f}, {0.25f, -0.1f}, 0.17f),
         Stroke(p, {0.25f, -0.1f}, {0.52f, -0.38f}, 0.13f), Box(p - Vec2(-0.08f, -0.5f), {0.3f, 0.07f}, 0.05f)});
}

float Waves(Vec2 p) {
    const float y = p.y - 0.07f * std::sin(p.x * 9);
    // The folds give three bands, centred at 0 and ±0.38, and the sine shifts them together. The
    // last term cuts their ends at x = ±0.6.
    return std::max(std::abs(std::abs(std::abs(y) - 0.19f) - 0.19f) - 0.08f, std::abs(p.x) - 0.6f);
}

}  // namespace

Sprite Panel() {
    static const Sprite panel = [] {
        const auto texture = Draw(
            40, [](Vec2 p) { return Box(p, Vec2(1), 0.8f); }, kWhite);
        // The corner radius is 0.8 of a half side of 20 pixels, which is 16. The border matches
        // it, so stretching leaves the corners round.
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
    using namespace palette;
    const auto badge = [](const Outline& figure, Color color) { return Draw(kIconSide, Circle, color, figure); };
    // The first call paints the whole set. The position in this list is the logo's index, so
    // reordering changes which one a number gives.
    static const Sprite logos[kLogos] = {
        badge(Cross, kRed),  badge(Heart, Rgb(0xEC5F9B)), badge(Pill, kAmber), badge(StarOfLife, kBlue),
        badge(Pulse, kTeal), badge(Drop, Rgb(0x38A9E8)),  badge(Leaf, kGreen), badge(Moon, kViolet)};
    // `index` must be from 0 to `kLogos` - 1, as the array does not check it.
    return logos[index];
}

Sprite Face(float smile, Color color) {
    const auto features = [smile](Vec2 p) {
        const float eye = glm::distance(Vec2(std::abs(p.x), p.y), Vec2(0.33f, 0.25f)) - 0.13f;
        // The mouth is a band around a parabola that `smile` scales. At 1 its middle is at -0.49
        // and its ends are near -0.23; at 0 it is flat at -0.36, and below 0 it bends the other
        // way.
        const float mouth =
            std::max(std::abs(p.y + 0.36f - smile * (p.x * p.x * 1.3f - 0.13f)) - 0.08f, std::abs(p.x) - 0.45f);
        return std::min(eye, mouth);
    };
    return Draw(48, Circle, color, features, palette::kInk);
}

Sprite Icon(RoomType type) {
    // In the order of the enumeration.
    constexpr std::array figures{Cross, Heart, Bubble, Chair, Dumbbell, Bike, Pulldown, Oars, Recliner, Waves};
    return TileIcon(ColorOf(type), figures.at(static_cast<size_t>(type)));
}

}  // namespace game::sprites

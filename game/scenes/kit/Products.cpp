/*
 * Describes each store product once, as a stack of coloured bands, and draws it in two ways:
 * ProductModel as a mesh and ProductIcon as a flat picture of its front. Both start from
 * ContainerOf, which throws for an item that is no product, and both use BandAt to find the band
 * at a height. That search needs tops that rise from each band to the next.
 */
#include "game/scenes/kit/Products.h"

namespace game {
namespace {

using namespace palette;

/// A stretch of a container, from the top of the one below up to `top`; its half width and depth at both ends.
struct Band {
    // Measured from the container's foot, not from the band below.
    float top;
    Vec2 from, to;
    Color color;
};

struct Container {
    // Eight sides if true, four if not.
    bool round;
    std::vector<Band> bands;
    /// A diamond on the label.
    float emblemHeight;
    Color emblem;
};

// Half the diamond's height; half its width is 0.75 of this, or 0.024. Keep the whole diamond
// within one straight band, as the model takes its depth from a single height.
constexpr float kEmblemSize = 0.032f;

Band Straight(float top, Vec2 half, Color color) {
    return {top, half, half, color};
}

Container ContainerOf(StoreItem item) {
    const Color water = Rgb(0x8FD3F7), cocoa = Rgb(0x6B3F26), lemon = Rgb(0xFFD43B);
    const Vec2 bottle(0.052f), can(0.062f), tub(0.095f), bar(0.052f, 0.02f), pouch(0.09f, 0.04f), carton(0.06f);
    switch (item) {
        case StoreItem::Water:
            return {true,
                    {Straight(0.07f, bottle, water),
                     Straight(0.16f, bottle, kBlue),
                     Straight(0.2f, bottle, water),
                     {0.265f, bottle, Vec2(0.018f), water},
                     Straight(0.3f, Vec2(0.023f), kBlue)},
                    0.115f,
                    kPaper};
        case StoreItem::PreWorkout:
            return {true,
                    {{0.015f, can * 0.85f, can, kSteel},
                     Straight(0.07f, can, kInk),
                     Straight(0.21f, can, kRed),
                     {0.235f, can, can * 0.8f, kSteel}},
                    0.14f,
                    lemon};
        case StoreItem::ProteinBar:
            return {false,
                    {{0.03f, {0.06f, 0.004f}, bar, kAmber},
                     Straight(0.09f, bar, cocoa),
                     Straight(0.18f, bar, kAmber),
                     Straight(0.24f, bar, cocoa),
                     {0.27f, bar, {0.06f, 0.004f}, kAmber}},
                    0.135f,
                    cocoa};
        case StoreItem::PowderGreen:
            return {true,
                    {Straight(0.04f, tub, kInk),
                     Straight(0.16f, tub, kGreen),
                     {0.19f, tub, tub * 0.78f, kInk},
                     Straight(0.23f, tub * 0.86f, kGreen)},
                    0.1f,
                    kPaper};
        case StoreItem::PowderYellow:
            return {false,
                    {{0.05f, pouch * 0.85f, pouch, lemon},
                     Straight(0.14f, pouch, kViolet),
                     {0.24f, pouch, {0.095f, 0.004f}, lemon},
                     Straight(0.265f, {0.095f, 0.004f}, kAmber)},
                    0.095f,
                    lemon};
        case StoreItem::Milk:
            return {false,
                    {Straight(0.06f, carton, kTeal),
                     Straight(0.2f, carton, kPaper),
                     {0.26f, carton, {0.06f, 0.004f}, kTeal},
                     Straight(0.285f, {0.06f, 0.004f}, kPaper)},
                    0.13f,
                    kBlue};
        default:
            throw std::invalid_argument("not a product: " + ToString(item));
    }
}

/// The band at a height, which is no higher than the container.
const Band& BandAt(const Container& container, float height) {
    // Finds the first band whose top is at or above the height, so a shared edge belongs to the
    // lower band: for Water, 0.16 gives the second and 0.17 the third. Past the last top there is
    // no band to return.
    return *std::ranges::lower_bound(container.bands, height, {}, &Band::top);
}

}  // namespace

MeshPtr ProductModel(StoreItem item) {
    const Container container = ContainerOf(item);
    const int sides = container.round ? 8 : 4;
    const auto corner = [&](int i, Vec2 half, float y) {
        const float step = 2 * kPi / static_cast<float>(sides), angle = (static_cast<float>(i) + 0.5f) * step;
        // Dividing by the cosine puts the flat sides, not the corners, at `half`. With four sides,
        // corner 0 is at 45 degrees and lands on (half.x, half.y). A flat side thus faces +z,
        // where the label goes.
        const Vec2 at = half * Vec2(std::cos(angle), std::sin(angle)) / std::cos(step / 2);
        return Vec3(at.x, y, at.y);
    };
    MeshBuilder mesh;
    float bottom = 0;
    for (const Band& band : container.bands) {
        // The last side's i + 1 is a full turn on from corner 0, which closes the ring.
        for (int i = 0; i < sides; ++i)
            mesh.Quad(corner(i, band.from, bottom), corner(i, band.to, band.top), corner(i + 1, band.to, band.top),
                      corner(i + 1, band.from, bottom), band.color);
        bottom = band.top;
    }
    const Band& lid = container.bands.back();
    // Fans out from corner 0 in quads: one for four sides, three for eight (0 3 2 1, 0 5 4 3, 0 7
    // 6 5). The corners run backwards so that the lid faces up.
    for (int i = 1; i + 2 < sides; i += 2)
        mesh.Quad(corner(0, lid.to, lid.top), corner(i + 2, lid.to, lid.top), corner(i + 1, lid.to, lid.top),
                  corner(i, lid.to, lid.top), lid.color);

    // Sits 0.002 in front of the side, or the two would flicker.
    const Vec3 label{0, container.emblemHeight, BandAt(container, container.emblemHeight).to.y + 0.002f};
    const Vec3 up = kUp * kEmblemSize, across = kRight * kEmblemSize * 0.75f;
    return mesh.Quad(label - up, label + across, label + up, label - across, container.emblem).Build();
}

Sprite ProductIcon(StoreItem item) {
    constexpr int kSide = 80;
    const Container container = ContainerOf(item);
    // The extra tenth leaves a margin of 5% above and below. Dividing by `pixel` turns the
    // container's units into pixels.
    const float height = container.bands.back().top, span = height * 1.1f, pixel = span / kSide;
    return Texture::Paint(kSide, [&](Vec2 uv) {
        const float x = (uv.x - 0.5f) * span, y = (uv.y - 0.5f) * span + height / 2;
        // The margin reaches above the last band, hence the limit.
        const Band& band = BandAt(container, std::min(y, height));
        // Steps back to the band below, which works because BandAt returns a reference into the
        // vector and not a copy.
        const float bottom = &band == &container.bands.front() ? 0 : (&band - 1)->top;
        const float half = Lerp(band.from.x, band.to.x, (y - bottom) / (band.top - bottom));
        // Pixels to the nearest edge, negative outside. The rim fades in from -2 to -1 and is
        // solid ink up to 0, and by 1 the product's own colour has taken over.
        const float inside = std::min({half - std::abs(x), y, height - y}) / pixel;
        // The same diamond as on the model: positive within it, and blended in over one pixel.
        const float emblem = (kEmblemSize - std::abs(x) / 0.75f - std::abs(y - container.emblemHeight)) / pixel;
        // The shading falls from 1.04 at the left edge to 0.84 at the right.
        const Vec3 color = Vec3(Lerp(band.color, container.emblem, emblem)) * (0.94f - 0.1f * x / half);
        // A dark rim keeps the pale ones visible on any background.
        return Color(Lerp(Vec3(kInk), color, inside), Clamp01(inside + 2));
    });
}

}  // namespace game

/*
 * Builds the title in layers that the splash, menu and loading screens share. `TitleBlock` holds
 * the emblem and the name, `TitleScreen` sets that block on a backdrop with crosses and houses,
 * and `LoadingBar` adds to such a screen. `Shading` paints the gradients.
 */
#include "game/scenes/kit/Title.h"

namespace game {
namespace {

using namespace palette;

void Shadowed(GameObject& parent, Spot spot, const char* text, float size, Color color) {
    // The shade is made first, so the name lies over it. Its drop grows with the font: about 5.7
    // units at size 80.
    Label("Shade", parent, {spot.anchor, spot.offset + Vec2(0, -size / 14), spot.size}, text, size,
          Rgb(0x062A36, 0.6f));
    Label("Name", parent, spot, text, size, color);
}

}  // namespace

GameObject& TitleBlock(GameObject& parent, Vec2 anchor, Vec2 offset) {
    GameObject& block = Widget("TitleBlock", parent, {anchor, offset, {440, 300}});
    const Vec2 emblemAt{0, 72};
    Picture("Halo", block, {kMiddle, emblemAt, Vec2(160)}, sprites::Disc(), {1, 1, 1, 0.14f});
    // The crosses are made as children of the emblem so that they beat with it; the halo is a
    // sibling and keeps its size.
    GameObject& emblem = Picture("Emblem", block, {kMiddle, emblemAt, Vec2(128)}, sprites::Disc()).gameObject();
    for (const Vec2& size : {Vec2(84, 30), Vec2(30, 84)})
        Picture("Cross", emblem, {kMiddle, {}, size}, sprites::Panel(), kRed).borderSize = 7;
    tween::Scale(emblem.transform(), Vec3(1.07f), 0.5f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);

    Shadowed(block, {kMiddle, {0, -52}, {440, 90}}, "Brevanor", 80, kWhite);
    Shadowed(Card("Ribbon", block, {kBottom, {}, {330, 48}}, kRed), {}, "H O S P I T A L", 29, kWhite);
    return block;
}

GameObject& TitleScreen(std::string name, GameObject& canvas) {
    static const Sprite backdrop = Shading(Axis::Y, Rgb(0x0D3B55), Rgb(0x22B0AE));
    GameObject& screen = Picture(std::move(name), canvas, {}, backdrop).gameObject();
    // A scatter of crosses down both sides; z is the size.
    const Vec3 crosses[] = {{560, 270, 70}, {400, 190, 36}, {570, 40, 48}, {390, -70, 84}};
    for (const Vec3& cross : crosses) {
        for (const float side : {-1.f, 1.f}) {
            // Raises the right cross by half its size and lowers the left one as much, so the
            // sides are not mirror images: the first pair is at 305 and 235.
            const Vec2 at{side * cross.x, cross.y + side * cross.z / 2};
            Label("Cross", screen, {kMiddle, at, Vec2(cross.z * 2)}, "✚", cross.z, {1, 1, 1, 0.1f});
        }
    }
    // The town's skyline, wide enough for any window.
    for (int house = -14; house <= 14; ++house) {
        // Houses rise towards the sides, to keep the middle clear. The remainder is 0, 2 or 3,
        // which adds 0, 44 or 66 for an uneven roofline: house 3 is 36 + 27 + 66 = 129 high.
        const Vec2 size{80, 36 + 9 * std::abs(house) + 22 * (house * house * 7 % 5)};
        Picture("House", screen, {kBottom, {80 * house + 40, 0}, size}, nullptr,
                Rgb(0x0A2C42, house % 2 ? 0.5f : 0.8f));
    }
    TitleBlock(screen, kMiddle, {0, 90});
    return screen;
}

Image& LoadingBar(GameObject& screen) {
    Label("Caption", screen, {kMiddle, {0, -212}, {300, 28}}, "Scrubbing in…", 19, kMint);
    return Bar("LoadingBar", screen, {kMiddle, {0, -176}, {480, 22}}, kAmber);
}

Sprite Shading(Axis axis, Color from, Color to) {
    const auto texture = Texture::Paint(128, [&](Vec2 uv) { return Lerp(from, to, axis == Axis::X ? uv.x : uv.y); });
    // The rim keeps the stretched picture from blending into its neighbours in the atlas.
    texture->border = 12;
    return texture;
}

}  // namespace game

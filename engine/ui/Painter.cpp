/*
 * Turns graphics into one mesh of quads that share a single atlas texture. Paint sets the clip and
 * alpha of an item and calls its Draw, which comes back through the drawing methods here. Sprites
 * and glyphs are packed into the atlas on first use and their places are cached. Begin has to
 * precede each round of painting, as it empties the mesh and renews an atlas that ran full.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/Graphic.h"

namespace eng {
namespace {

constexpr int kAtlasSize = 2048;
constexpr int kGap = 2;

}  // namespace

Painter::Painter(Font& font) : font_(font) {
    ResetAtlas();
}

void Painter::ResetAtlas() {
    atlas_ = std::make_shared<Texture>(glm::ivec2(kAtlasSize));
    // The cached places refer to the old atlas, so they have to go together with it.
    sprites_.clear();
    glyphs_.clear();
    shelf_ = glm::ivec2(kGap);
    shelfHeight_ = 0;
    atlasFull_ = false;
    const Vec2 middle = Pack(Texture({4, 4}, Texture::Pixel(255))).center();
    // A rect of no size inside the white patch: every corner of a plain quad samples the same
    // white texel area, clear of the patch's edges.
    white_ = {middle, middle};
}

// A full atlas is replaced only here, because quads already in the mesh hold coordinates into the
// present one.
void Painter::Begin() {
    // Resizing the window fills it with glyph sizes that are no longer used.
    if (atlasFull_) ResetAtlas();
    mesh_->Clear();
}

void Painter::Paint(const Canvas::Item& item) {
    clip_ = item.clip;
    alpha_ = item.alpha;
    item.graphic->Draw(*this, item.placement);
}

// Fills the atlas in shelves from left to right, each as tall as its tallest picture. At x = 2000
// a picture 60 wide would pass 2048, so a shelf at y = 2 with height 30 is closed and the next
// starts at y = 34.
Rect Painter::Pack(const Texture& picture) {
    if (shelf_.x + picture.size.x + kGap > kAtlasSize)
        shelf_ = {kGap, shelf_.y + std::exchange(shelfHeight_, 0) + kGap};
    if (glm::any(glm::greaterThan(shelf_ + picture.size, glm::ivec2(kAtlasSize)))) {
        // The caller caches the empty rect, so the picture stays without a place until the next
        // Begin resets the atlas.
        atlasFull_ = true;
        return {};
    }
    atlas_->Blit(picture, shelf_);
    const Rect texels{shelf_, shelf_ + picture.size};
    shelf_.x += picture.size.x + kGap;
    shelfHeight_ = std::max(shelfHeight_, picture.size.y);
    return texels;
}

const Painter::Glyph& Painter::GlyphOf(char32_t character, Font::Style style) {
    const auto [entry, isNew] = glyphs_.try_emplace({style, character});
    if (isNew) {
        // A tab is rendered as a space and advances by four of them.
        const Font::Glyph glyph = font_.RenderGlyph(character == '\t' ? ' ' : character, style);
        entry->second = {Pack(glyph.picture), glyph.offset, glyph.advance * (character == '\t' ? 4 : 1)};
    }
    return entry->second;
}

const Rect& Painter::TexelsOf(const Sprite& sprite) {
    if (!sprite) return white_;
    const auto [entry, isNew] = sprites_.try_emplace(sprite);
    if (isNew) entry->second = Pack(*sprite);
    return entry->second;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, float border, Color color) {
    const Rect& texels = TexelsOf(sprite);
    if (!sprite || sprite->border == 0) return AddQuad(rect, texels, color);

    // Half the rect is the limit, or opposite rims would cross. A border of 12 in a rect 16 high
    // becomes 8, and the middle row, now without height, is skipped by AddQuad.
    const float rim = std::min({border, rect.size().x / 2, rect.size().y / 2});
    const auto texelRim = static_cast<float>(sprite->border);
    // Four cuts each way make nine quads: the corners keep their proportions while the edges and
    // the centre stretch.
    const Vec2 cuts[] = {rect.min, rect.min + rim, rect.max - rim, rect.max};
    const Vec2 texelCuts[] = {texels.min, texels.min + texelRim, texels.max - texelRim, texels.max};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                    {{texelCuts[x].x, texelCuts[y].y}, {texelCuts[x + 1].x, texelCuts[y + 1].y}}, color);
}

void Painter::DrawSector(const Sprite& sprite, const Rect& rect, float fraction, Color color) {
    const Rect& texels = TexelsOf(sprite);
    color.a *= alpha_;
    // Where a clock's hand, so far round, meets the edge of the unit square.
    const auto edge = [fraction](float turns) {
        const float angle = std::min(turns, fraction) * 2 * kPi;
        const Vec2 hand{std::sin(angle), std::cos(angle)};
        return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
    };
    // One quad covers up to a quarter turn, its middle point reaching the square's corner. A
    // fraction of 0.6 takes three quads, and `edge` stops the last one at 0.6.
    for (float turns = 0; turns < fraction; turns += 0.25f) {
        const Vec2 corners[] = {Vec2(0.5f), edge(turns), edge(turns + 0.125f), edge(turns + 0.25f)};
        const auto at = [&](int i) { return Vec3(rect.min + corners[i] * rect.size(), 0); };
        mesh_->AddQuad(at(0), at(1), at(2), at(3), color);
        // The new quad's vertices are the last four. The pointer is taken after AddQuad, as
        // growing the array may move them.
        for (Vertex* vertex = &mesh_->vertices.back() - 3; const Vec2& corner : corners)
            vertex++->uv = (texels.min + corner * texels.size()) / float{kAtlasSize};
    }
}

void Painter::DrawLine(std::u32string_view line, Font::Style style, Vec2 pen, float stretch, Color color) {
    for (const char32_t character : line) {
        const Glyph& glyph = GlyphOf(character, style);
        const Vec2 corner = pen + glyph.offset * stretch;
        AddQuad({corner, corner + glyph.texels.size() * stretch}, glyph.texels, color);
        pen.x += glyph.advance * stretch;
    }
}

// The width is unstretched, so a caller has to apply the stretch it gives DrawLine. Measuring also
// packs glyphs that are new.
float Painter::Measure(std::u32string_view line, Font::Style style) {
    float width = 0;
    for (const char32_t character : line) width += GlyphOf(character, style).advance;
    return width;
}

void Painter::AddQuad(const Rect& rect, const Rect& texels, Color color) {
    color.a *= alpha_;
    const Rect shown = rect.Intersect(clip_);
    // Leaving here also keeps uvAt from dividing by a rect without width or height.
    if (color.a <= 0 || shown.size().x <= 0 || shown.size().y <= 0) return;
    const auto uvAt = [&](Vec2 point) {
        return (texels.min + (point - rect.min) / rect.size() * texels.size()) / float{kAtlasSize};
    };
    // The texture is cut along with the shape: a quad 100 wide clipped to its left 50 shows the
    // left half of its texels.
    mesh_->AddQuad({shown.min, 0}, {shown.min.x, shown.max.y, 0}, {shown.max, 0}, {shown.max.x, shown.min.y, 0}, color,
                   {uvAt(shown.min), uvAt(shown.max)});
}

}  // namespace eng

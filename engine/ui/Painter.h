#pragma once

#include <map>

#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"

namespace eng {

/// Turns widgets into one mesh over one atlas of sprites and glyphs, so the whole UI is a single draw call.
class Painter {
public:
    explicit Painter(Font& font);

    /// Starts a frame.
    void Begin();
    void Paint(const Canvas::Item& item);
    MeshPtr mesh() const { return mesh_; }
    TexturePtr atlas() const { return atlas_; }

    /// Narrows what the current widget can draw on.
    void Clip(const Rect& rect) { clip_ = clip_.Intersect(rect); }
    /// `border` is the size on screen of a bordered sprite's rim. No sprite draws a plain rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& rect, float border, Color color);
    /// The share `fraction` of a sprite, clockwise from the top. It is not clipped.
    void DrawSector(const Sprite& sprite, const Rect& rect, float fraction, Color color);
    /// `pen` is the bottom left of the line.
    void DrawLine(std::u32string_view line, Font::Style style, Vec2 pen, float stretch, Color color);
    float Measure(std::u32string_view line, Font::Style style);
    float LineHeight(Font::Style style) { return font_.LineHeight(style); }

private:
    struct Glyph {
        Rect texels;
        Vec2 offset;
        float advance;
    };

    void ResetAtlas();
    Rect Pack(const Texture& picture);
    const Rect& TexelsOf(const Sprite& sprite);
    const Glyph& GlyphOf(char32_t character, Font::Style style);
    void AddQuad(const Rect& rect, const Rect& texels, Color color);

    Font& font_;
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
    std::shared_ptr<Texture> atlas_;
    std::map<Sprite, Rect> sprites_;
    std::map<std::pair<Font::Style, char32_t>, Glyph> glyphs_;
    Rect white_;
    glm::ivec2 shelf_{0};
    int shelfHeight_ = 0;
    bool atlasFull_ = false;
    Rect clip_;
    float alpha_ = 1;
};

}  // namespace eng

#pragma once

#include <compare>
#include <map>
#include <string>

#include "engine/render/Texture.h"

struct _TTF_Font;

namespace eng {

/// DejaVu Sans, rasterised by SDL2_ttf into white textures.
class Font {
public:
    struct Style {
        int pixelSize;
        bool bold;

        auto operator<=>(const Style&) const = default;
    };
    struct Glyph {
        /// Trimmed to the ink.
        Texture picture;
        /// From the pen, at the bottom of the line, to the picture's bottom left corner.
        Vec2 offset;
        float advance;
    };

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Glyph RenderGlyph(char32_t character, Style style);
    Texture RenderLine(const std::string& text, Style style);
    float LineHeight(Style style);

private:
    _TTF_Font* Face(Style style);

    std::map<Style, _TTF_Font*> faces_;
};

/// Decodes UTF-8 leniently: stray bytes are dropped.
std::u32string DecodeUtf8(std::string_view text);
/// The first characters of a UTF-8 text, at most `count` of them.
std::string FirstCharacters(std::string_view text, size_t count);

}  // namespace eng

/*
 * Rasterises glyphs and lines with SDL_ttf and turns its surfaces into white textures whose alpha
 * is the ink. Each style's face is opened on first use and kept until the font is destroyed. The
 * UTF-8 helpers at the end work on plain text and need no font.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <bit>
#include <stdexcept>

namespace eng {
namespace {

constexpr SDL_Color kInk{255, 255, 255, 255};

/// Takes over a blended surface; none (an empty text) gives one clear pixel.
Texture ToTexture(SDL_Surface* surface) {
    if (!surface) return Texture({1, 1});
    Texture texture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is in bytes and may exceed the visible width, hence the step through a char
        // pointer.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
        // Only alpha is copied, as the texture is already filled with white. SDL stores the top
        // row first, so rows are flipped.
        for (int x = 0; x < surface->w; ++x) texture.At(x, surface->h - 1 - y).a = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace

Font::Font() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

Font::~Font() {
    // Faces must be closed before the library shuts down.
    for (const auto& [style, face] : faces_) TTF_CloseFont(face);
    TTF_Quit();
}

TTF_Font* Font::Face(Style style) {
    if (const auto found = faces_.find(style); found != faces_.end()) return found->second;
    const char* file = style.bold ? FONT_DIR "/DejaVuSans-Bold.ttf" : FONT_DIR "/DejaVuSans.ttf";
    TTF_Font* face = TTF_OpenFont(file, style.pixelSize);
    if (!face) throw std::runtime_error(std::string("cannot open the font ") + file);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    // A face is stored only once it has opened, so a failed style is tried again on the next call.
    return faces_[style] = face;
}

Font::Glyph Font::RenderGlyph(char32_t character, Style style) {
    int left = 0, advance = 0;
    TTF_GlyphMetrics32(Face(style), character, &left, nullptr, nullptr, nullptr, &advance);
    const Texture cell = ToTexture(TTF_RenderGlyph32_Blended(Face(style), character, kInk));

    // The box starts inside out. A glyph without ink leaves it so, and the clamp below turns its
    // negative size into an empty picture.
    glm::ivec2 min = cell.size, max(0);
    for (int y = 0; y < cell.size.y; ++y) {
        for (int x = 0; x < cell.size.x; ++x) {
            if (cell.At(x, y).a == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x + 1, y + 1});
        }
    }
    // A glyph may begin left of the pen: with a left bearing of -2 and ink from column 0, the
    // offset is -2.
    Glyph glyph{Texture(glm::max(max - min, 0)), min + glm::ivec2(std::min(left, 0), 0), static_cast<float>(advance)};
    for (int y = 0; y < glyph.picture.size.y; ++y)
        std::copy_n(&cell.At(min.x, min.y + y), glyph.picture.size.x, &glyph.picture.At(0, y));
    return glyph;
}

Texture Font::RenderLine(const std::string& text, Style style) {
    // The added spaces leave clear room at both ends of the line.
    return ToTexture(TTF_RenderUTF8_Blended(Face(style), (" " + text + " ").c_str(), kInk));
}

float Font::LineHeight(Style style) {
    return static_cast<float>(TTF_FontHeight(Face(style)));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    int missing = 0;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // Exactly one leading one marks a continuation byte. Others start a character: C3 A9 first
        // gives 3 with one byte missing, then 3 << 6 | 0x29 = 0xE9.
        if (leadingOnes != 1) {
            decoded += byte & (0x7F >> leadingOnes);
            missing = leadingOnes - 1;
        } else if (missing-- > 0) {
            decoded.back() = decoded.back() << 6 | (byte & 0x3F);
        }
    }
    return decoded;
}

std::string FirstCharacters(std::string_view text, size_t count) {
    // Counts only bytes that start a character, so the cut never splits one. With a count of 2,
    // "aéb" stops at the b.
    const auto startsOneTooMany = [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, startsOneTooMany)};
}

}  // namespace eng

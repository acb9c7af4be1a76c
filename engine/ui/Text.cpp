/*
 * Lays a label out and draws it. SetOut picks a whole-pixel glyph size and a stretch, has Wrap cut
 * the text into lines, and gives each line a pen position; Draw then hands those lines to the
 * Painter. Measurements from the Painter are in unstretched glyph pixels, so they are multiplied
 * by the stretch before they meet the widget's rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Painter.h"

namespace eng {
namespace {

std::vector<std::u32string_view> Wrap(std::u32string_view text, float width, Painter& painter, Font::Style style) {
    std::vector<std::u32string_view> lines;
    size_t start = 0;
    size_t blank = 0;
    // Runs one step past the end so that the last line is flushed too; empty text still yields one
    // empty line.
    for (size_t i = 0; i <= text.size(); ++i) {
        const bool lineEnds = i == text.size() || text[i] == '\n';
        if (!lineEnds && text[i] != ' ') continue;
        // Breaks at the previous blank once the text up to this one is too wide. If five
        // characters fit, "aa bb cc" becomes "aa bb" and "cc". A single word wider than the label
        // has no earlier blank in its line, so it stays whole and sticks out.
        if (blank > start && painter.Measure(text.substr(start, i - start), style) > width) {
            lines.push_back(text.substr(start, blank - start));
            start = blank + 1;
        }
        blank = i;
        if (lineEnds) {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

}  // namespace

Text::Layout Text::SetOut(Painter& painter, const Placement& placement) const {
    // Glyphs are rasterised for the canvas's scale only; a widget that grows or shrinks stretches them.
    const float canvasScale = gameObject().GetComponentInParent<Canvas>()->scaleFactor();
    const float pixels = fontSize * canvasScale;
    Layout layout{DecodeUtf8(text), {std::max(1, static_cast<int>(std::lround(pixels))), bold}, 0, {}, {}};
    // A font size of 20 at canvas scale 1.33 asks for 26.6 pixels, is rasterised at 27 and
    // stretched by about 0.985.
    const Font::Style style = layout.style;
    // Drawn at the size asked rather than the whole pixels rasterised, so that a line is as long on any screen.
    float& stretch = layout.stretch = placement.scale / canvasScale * pixels / static_cast<float>(style.pixelSize);
    const Rect& rect = placement.rect;
    const std::u32string_view characters = layout.characters;
    if (shrinkToFit) stretch = std::min(stretch, rect.size().x / std::max(painter.Measure(characters, style), 1.f));
    const auto lines = shrinkToFit ? std::vector<std::u32string_view>{characters}
                                   : Wrap(characters, rect.size().x / stretch, painter, style);
    const float lineHeight = painter.LineHeight(style) * stretch;
    const float top = rect.center().y + lineHeight * static_cast<float>(lines.size()) / 2;
    float y = top;
    // A line's letters reach from a little below its bottom to about a sixth of a size below its top.
    const float size = static_cast<float>(style.pixelSize) * stretch;
    // Starts inside out in x, so that the loop's min and max can widen it to the lines.
    layout.ink = {{rect.max.x, 0}, {rect.min.x, top - size / 6}};
    for (const std::u32string_view line : lines) {
        const float width = painter.Measure(line, style) * stretch;
        const float slack = rect.size().x - width;
        // Slack is negative for an overlong word, which then overflows both sides when centred and
        // the left side when aligned right.
        const float indent = alignment == Align::Left ? 0 : alignment == Align::Center ? slack / 2 : slack;
        const Vec2 pen = glm::round(Vec2{rect.min.x + indent, y -= lineHeight});
        // Stores an offset rather than the view, which would point into this layout's own string
        // and could dangle once the layout is copied or moved.
        layout.lines.push_back({static_cast<size_t>(line.data() - characters.data()), line.size(), pen, width});
        layout.ink.min.x = std::min(layout.ink.min.x, pen.x);
        layout.ink.max.x = std::max(layout.ink.max.x, pen.x + width);
    }
    layout.ink.min.y = y + lineHeight - size;
    return layout;
}

void Text::Draw(Painter& painter, const Placement& placement) const {
    // SetOut divides by the stretch, which would be 0 at scale 0.
    if (text.empty() || placement.scale <= 0) return;
    const Layout layout = SetOut(painter, placement);
    const Vec2 shade =
        shadow ? glm::round(Vec2{1, -2} * gameObject().GetComponentInParent<Canvas>()->scaleFactor()) : Vec2(0);
    for (const Layout::Line& line : layout.lines) {
        const std::u32string_view characters = layout.Characters(line);
        if (shadow)
            painter.DrawLine(characters, layout.style, line.pen + shade, layout.stretch, {0, 0, 0, color.a * 0.55f});
        painter.DrawLine(characters, layout.style, line.pen, layout.stretch, color);
    }
}

}  // namespace eng

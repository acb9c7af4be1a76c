#pragma once

#include <string>
#include <vector>

#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"

namespace eng {

/// A label, wrapped at blanks to its width and centred in its height.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    /// Where the lines of a label go on the screen.
    struct Layout {
        struct Line {
            /// Where in `characters` the line begins, and how many it takes.
            size_t start, count;
            /// The bottom left of the line, in pixels.
            Vec2 pen;
            float width;
        };
        std::u32string_view Characters(const Line& line) const {
            return std::u32string_view(characters).substr(line.start, line.count);
        }

        std::u32string characters;
        Font::Style style;
        /// Of the glyphs as rasterised.
        float stretch;
        std::vector<Line> lines;
        /// Around the letters of every line, without the leading above the first and below the last.
        Rect ink;
    };

    void Draw(Painter& painter, const Placement& placement) const override;
    /// How `Draw` sets the label out in `placement`.
    Layout SetOut(Painter& painter, const Placement& placement) const;

    std::string text;
    float fontSize = 20;
    Align alignment = Align::Center;
    bool bold = false;
    /// A dark copy behind it, for reading over the world.
    bool shadow = false;
    /// Keeps to one line, and shrinks when that is wider than the label.
    bool shrinkToFit = false;
};

}  // namespace eng

#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

/// A label, wrapped at blanks to its width and centred in its height.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };

    void Draw(Painter& painter, const Placement& placement) const override;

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

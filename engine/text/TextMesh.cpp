/*
 * Renders a line of text into a texture and shows it on a quad. Both are remade in `Geometry` when
 * the text differs from what was last drawn.
 */
#include "engine/text/TextMesh.h"

#include "engine/text/Font.h"

namespace eng {

TextMesh::TextMesh(std::string line, float lineHeight, Color color)
    : Renderer(MakeMaterial({.color = color, .unlit = true, .transparent = true})),
      text(std::move(line)),
      height_(lineHeight) {}

MeshPtr TextMesh::Geometry(const View& view) {
    if (text.empty()) return nullptr;
    if (text != drawn_) {
        drawn_ = text;
        const auto picture = std::make_shared<Texture>(view.font.RenderLine(text, {64, true}));
        sharedMaterial->texture = picture;
        const Vec2 pixels(picture->size);
        // The tighter of height and width sets the scale. A 200 by 50 picture with height 1 and
        // `maxWidth` 2 gets half extents 1 and 0.25.
        const Vec2 half = pixels * (std::min(height_ / pixels.y, maxWidth / pixels.x) / 2);
        mesh_->Clear();
        mesh_->AddQuad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, kWhite);
    }
    return mesh_;
}

}  // namespace eng

#pragma once

#include <array>

#include "engine/gl/GlDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sight.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Painter.h"

namespace eng {

/// Draws the current camera's view and the UI with OpenGL. Needs a current context for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    void Render();

private:
    /// In the order they are drawn.
    enum class Pass { Backdrop, Solid, SeeThrough, Overlay, SeeThroughOverlay };

    struct Item {
        const Renderer* renderer;
        MeshPtr mesh;
        Mat4 model;
        Bounds box;
        Pass pass;
        float distance;
        /// The largest factor by which `model` stretches.
        float scale;
        bool visible;
    };

    static Pass PassOf(const Renderer& renderer, const Bounds& box);
    void DrawWorld(const Camera& camera, const std::vector<Canvas::Item>& interface);
    void Collect(const Camera& camera, const Sight& sight);
    Mat4 DrawShadowMap(const Light& light, Vec3 around, const Sight& sight);
    void DrawItems(Pass pass, bool shadows, const Sight& sight);
    void DrawSky(const Camera& camera);
    void DrawUi(const std::vector<Canvas::Item>& interface);
    GlProgram& Surface(bool textured, bool shadows) { return surfaces_[(textured ? 1 : 0) + (shadows ? 2 : 0)]; }

    GlDevice device_;
    std::array<GlProgram, 4> surfaces_;
    GlProgram depth_, sky_, ui_;
    Font font_;
    Painter painter_{font_};
    MeshPtr screenQuad_;
    std::vector<Item> items_;
    unsigned shadowTexture_ = 0;
    unsigned shadowFramebuffer_ = 0;
};

}  // namespace eng

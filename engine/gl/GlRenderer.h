#pragma once

#include <array>

#include "engine/gl/GlDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/text/Font.h"
#include "engine/ui/Painter.h"

namespace eng {

/// Draws the current camera's view and the UI with OpenGL. Needs a current context for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();

    void Render();

private:
    struct Item {
        const Renderer* renderer;
        MeshPtr mesh;
        Mat4 model;
        float distance;
        bool visible;
    };

    void DrawWorld(const Camera& camera);
    void Collect(const Camera& camera, const Mat4& viewProjection);
    Mat4 DrawShadowMap(const Light& light, Vec3 around);
    void DrawItems(bool overlay, bool transparent, bool shadows);
    void DrawSky(const Camera& camera);
    void DrawUi();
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

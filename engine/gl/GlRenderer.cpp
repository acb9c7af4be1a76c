/*
 * Draws one frame: the world through the current camera, if there is one, and the UI over it.
 * DrawWorld has Collect fill and sort items_ once, then the shadow map and the passes pick their
 * items from that list. Camera, lights and fog are set once per frame in the two surface programs
 * in use, while the model matrix and material values are set per item. The methods hand OpenGL
 * state on to each other: unit 0 stays active for textures, unit 1 keeps the shadow map, and depth
 * writes may still be off when a frame ends.
 */
#include "engine/gl/GlRenderer.h"

#include <epoxy/gl.h>
#include <malloc.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/gl/Shaders.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {
namespace {

constexpr int kShadowMapSize = 2048;
constexpr float kShadowReach = 18;
// How far, in pixels, a simplified outline may stray.
constexpr float kPixelTolerance = 0.9f;
constexpr float kBackdropSize = 6;
const Vec3 kNightSky{0.02f, 0.03f, 0.10f};

GlProgram SurfaceProgram(const char* defines) {
    return {shaders::kSurfaceVertex, shaders::kSurfaceFragment, defines};
}

}  // namespace

// The order of the four surface programs must match the index that Surface() computes: 1 for a
// texture plus 2 for shadows, so the textured one with shadows is number 3.
GlRenderer::GlRenderer()
    : surfaces_{SurfaceProgram(""), SurfaceProgram("#define TEXTURED\n"), SurfaceProgram("#define SHADOWS\n"),
                SurfaceProgram("#define TEXTURED\n#define SHADOWS\n")},
      depth_(shaders::kDepthVertex, shaders::kDepthFragment),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment),
      ui_(shaders::kUiVertex, shaders::kUiFragment),
      screenQuad_(MeshBuilder().Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, kWhite).Build()) {
    // A software rasteriser frees its buffers every frame; handed back to the kernel, each page would fault in again.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);

    glFrontFace(GL_CW);
    // The sky is drawn at depth 1, the value the buffer is cleared to, so the default GL_LESS
    // would reject it.
    glDepthFunc(GL_LEQUAL);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    // The shadow map stays on texture unit 1. Beyond its edge everything is lit.
    glActiveTexture(GL_TEXTURE1);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
                 GL_FLOAT, nullptr);
    // The default filter expects mipmaps, which this texture lacks. Together with the comparison
    // mode, linear filtering blends neighbouring comparison results and softens the edges of
    // shadows.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, &kWhite.r);
    // Bind works on the active unit, so without this the first texture bound would replace the
    // shadow map.
    glActiveTexture(GL_TEXTURE0);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlRenderer::~GlRenderer() {
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
}

void GlRenderer::Render() {
    const Color background = RenderSettings::Get().fogColor;
    glViewport(0, 0, Application::screenSize().x, Application::screenSize().y);
    glClearColor(background.r, background.g, background.b, 1);
    // glClear obeys the depth mask, and the see-through overlay pass of the previous frame left it
    // off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const std::vector<Canvas::Item> interface = Canvas::VisibleGraphics();
    if (const Camera* camera = Camera::Current()) DrawWorld(*camera, interface);
    DrawUi(interface);
    // The items hold their meshes, so they go first; Release can then free the copies of meshes
    // that nothing else keeps.
    items_.clear();
    device_.Release();
}

GlRenderer::Pass GlRenderer::PassOf(const Renderer& renderer, const Bounds& box) {
    if (renderer.sharedMaterial->transparent) return renderer.overlay ? Pass::SeeThroughOverlay : Pass::SeeThrough;
    if (renderer.overlay) return Pass::Overlay;
    return glm::length(box.size()) > kBackdropSize ? Pass::Backdrop : Pass::Solid;
}

void GlRenderer::DrawWorld(const Camera& camera, const std::vector<Canvas::Item>& interface) {
    // Fully opaque graphics hide the world behind them. They must be registered before Collect,
    // which asks sight what can be seen.
    Sight sight(camera);
    for (const Canvas::Item& item : interface)
        if (item.graphic->coversWorld && item.alpha >= 1 && item.graphic->color.a >= 1)
            sight.CoverScreen(item.graphic->CoveredArea(item.placement).Intersect(item.clip));
    Collect(camera, sight);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);

    std::vector<Light*> lights = Light::All();
    // Column 0 of the matrices below must be the shadow caster. Lights A, B and C of which only B
    // casts become B, A, C, and only the first four are used. This sorts a copy, so DrawSky still
    // finds the scene's own first light.
    std::ranges::stable_partition(lights, [](const Light* light) { return light->shadows != LightShadows::None; });
    Mat4 directions(0), colors(0);
    for (int i = 0; i < 4 && i < std::ssize(lights); ++i) {
        directions[i] = Vec4(-lights[i]->transform().forward(), 0);
        colors[i] = lights[i]->color * lights[i]->intensity;
    }
    const bool shadows = !lights.empty() && lights[0]->shadows != LightShadows::None;
    const Mat4 shadowMatrix = shadows ? DrawShadowMap(*lights[0], camera.transform().position(), sight) : Mat4(1);

    const RenderSettings& settings = RenderSettings::Get();
    for (const bool textured : {false, true}) {
        GlProgram& program = Surface(textured, shadows).Use();
        program.Set("viewProjection", sight.viewProjection)
            .Set("lightDirections", directions)
            .Set("lightColors", colors);
        program.Set("ambientSky", Vec3(settings.ambientSky)).Set("ambientGround", Vec3(settings.ambientGround));
        // With fog from 10 to 50 the second value is 1 / 40, so a point at distance 30 gets (30 -
        // 10) / 40 = 0.5 of the fog color.
        program.Set("fogColor", Vec3(settings.fogColor))
            .Set("fogRange", Vec2(settings.fogStart, 1 / (settings.fogEnd - settings.fogStart)));
        if (shadows)
            program.Set("shadowMatrix", shadowMatrix)
                .Set("shadowMap", 1)
                .Set("shadowStrength", lights[0]->shadowStrength);
    }

    // Walls and floors have most of the pixels and few of the triangles. Sent off first, they keep a software
    // rasteriser's threads busy while this one transforms the rest.
    DrawItems(Pass::Backdrop, shadows, sight);
    // Drawn after the backdrop, so the depth test skips the sky behind walls, and before the
    // see-through items, which blend with it.
    DrawSky(camera);
    glFlush();
    DrawItems(Pass::Solid, shadows, sight);
    glFlush();
    DrawItems(Pass::SeeThrough, shadows, sight);
    // The overlay gets the nearest sliver of the depth range, which saves clearing it.
    glDepthRange(0, 0.05);
    DrawItems(Pass::Overlay, shadows, sight);
    DrawItems(Pass::SeeThroughOverlay, shadows, sight);
    // The next frame's shadow map and world need the full range again.
    glDepthRange(0, 1);
}

// Expects items_ to be empty. Items out of sight are kept with `visible` false, because their
// shadows may still fall into view.
void GlRenderer::Collect(const Camera& camera, const Sight& sight) {
    const View view{camera.transform().position(), camera.transform().right(), camera.transform().up(), font_};
    for (Renderer* renderer : Renderer::All()) {
        MeshPtr mesh = renderer->Geometry(view);
        if (!mesh || mesh->indices.empty()) continue;
        const Mat4 model = renderer->ModelMatrix();
        const Bounds box = mesh->bounds.Transformed(model);
        // Near things first spares shading what they hide; see-through things go the other way.
        const float distance = glm::distance(view.position, box.center());
        // Opaque things are ranked by the far side of their box: at distance 5 with a diagonal of
        // 4 the key is 7, which comes after a small one at 6 with a diagonal of 0.4 and a key of
        // 6.2. See-through ones at 3 and 8 get -3 and -8, so the farther is drawn first.
        const float order = renderer->sharedMaterial->transparent ? -distance : distance + glm::length(box.size()) / 2;
        // The first three columns are the stretched axes. Dividing a world-space tolerance by the
        // longest gives one in mesh units that holds along each axis.
        const float scale = std::max({glm::length(model[0]), glm::length(model[1]), glm::length(model[2])});
        const bool visible = renderer->overlay ? sight.ReachesOverWorld(box) : sight.Reaches(box);
        items_.push_back({renderer, std::move(mesh), model, box, PassOf(*renderer, box), order, scale, visible});
    }
    std::ranges::stable_sort(items_, {}, &Item::distance);
}

Mat4 GlRenderer::DrawShadowMap(const Light& light, Vec3 around, const Sight& sight) {
    // Centred on whole texels, so shadow edges hold still while the camera moves.
    const Quat toLight = glm::inverse(light.transform().rotation());
    const float texel = 2 * kShadowReach / kShadowMapSize;
    // A texel is 36 / 2048 units, so a light-space coordinate of 1.0 lies at 56.9 texels and snaps
    // to 57, about 1.002.
    const Vec3 center = glm::round(toLight * around / texel) * texel;
    const Mat4 matrix = glm::orthoLH_NO(-kShadowReach, kShadowReach, -kShadowReach, kShadowReach, -60.f, 60.f) *
                        Trs(-center, toLight, Vec3(1));

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    depth_.Use();
    const Vec3 ray = light.transform().forward();
    for (const Item& item : items_) {
        // Relies on the order of Pass: whatever comes after Solid is see-through or overlay and
        // casts no shadow.
        if (!item.renderer->castShadows || item.pass > Pass::Solid || !InFrustum(item.box, matrix)) continue;
        // No shadow falls below the height of zero.
        const Vec3 fall = ray * (item.box.max.y / std::max(-ray.y, 0.1f));
        // The box is stretched to where its shadow lands. A top at 2 and a ray of (0.6, -0.8, 0)
        // give 2 / 0.8 = 2.5 and a fall of (1.5, -2, 0). The floor of 0.1 limits the stretch when
        // the light is almost level.
        Bounds shaded = item.box;
        shaded.Add(item.box.min + fall);
        shaded.Add(item.box.max + fall);
        if (!item.visible && !sight.Reaches(shaded)) continue;
        depth_.Set("transform", matrix * item.model);
        // The map cannot show anything finer than a texel, so a coarser mesh will do here than in
        // the view itself.
        device_.Draw(item.mesh, (texel + sight.PixelSizeAt(item.box)) / item.scale);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Application::screenSize().x, Application::screenSize().y);
    return matrix;
}

void GlRenderer::DrawItems(Pass pass, bool shadows, const Sight& sight) {
    const bool transparent = pass == Pass::SeeThrough || pass == Pass::SeeThroughOverlay;
    (transparent ? glEnable : glDisable)(GL_BLEND);
    // See-through things are tested against depth but do not write it, or a near one could hide
    // another that is drawn later.
    glDepthMask(!transparent);
    for (const Item& item : items_) {
        if (!item.visible || item.pass != pass) continue;
        const Material& material = *item.renderer->sharedMaterial;
        if (material.texture) device_.Bind(material.texture);
        Surface(material.texture != nullptr, shadows)
            .Use()
            .Set("model", item.model)
            .Set("tint", material.color)
            .Set("emission", material.emission ? Vec3(material.emissionColor) : Vec3(0))
            .Set("unlit", material.unlit ? 1.f : 0.f);
        // With 0.01 units per pixel at the box and a scale of 2, the tolerance is 0.9 * 0.01 / 2 =
        // 0.0045 mesh units.
        device_.Draw(item.mesh, kPixelTolerance * sight.PixelSizeAt(item.box) / item.scale);
    }
}

void GlRenderer::DrawSky(const Camera& camera) {
    const RenderSettings& settings = RenderSettings::Get();
    if (!settings.skybox) return;
    const float night = settings.skybox->floats[RenderSettings::skyNightParameter];
    // The scene's first light is its sun.
    const Light* sun = Light::All().empty() ? nullptr : Light::All().front();
    // The inverse projection and then the camera's rotation turn a point on the screen into a
    // world direction. Without a light the sun color is black, so the disc adds nothing.
    sky_.Use()
        .Set("clipToDirection", glm::mat4_cast(camera.transform().rotation()) * glm::inverse(camera.ProjectionMatrix()))
        .Set("horizon", Vec3(settings.fogColor))
        .Set("zenith", Lerp(Vec3(settings.skybox->color), kNightSky, night))
        .Set("toSun", sun ? -sun->transform().forward() : kUp)
        .Set("sunColor", sun ? Vec3(sun->color) : Vec3(0));
    device_.Draw(screenQuad_);
}

void GlRenderer::DrawUi(const std::vector<Canvas::Item>& interface) {
    painter_.Begin();
    for (const Canvas::Item& item : interface) painter_.Paint(item);
    if (painter_.mesh()->indices.empty()) return;
    // With no depth test the order of painting decides: a later graphic covers an earlier one.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    ui_.Use().Set("screenSize", Vec2(Application::screenSize()));
    device_.Bind(painter_.atlas(), GlDevice::Sampling::Exact);
    device_.Draw(painter_.mesh());
}

}  // namespace eng

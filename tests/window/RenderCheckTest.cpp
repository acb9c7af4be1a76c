/*
 * Builds a small scene with one of each drawable kind, renders it to a file and counts pixels to
 * see that the kinds with a colour of their own reached the screen. Build runs when the engine
 * loads the registered scene, and Shoot then draws the frame and hands back the picture. The
 * colours in the test's table repeat those given in Build, so the two have to change together.
 */
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/window/Screen.h"

using namespace eng;

namespace {

// Returns the new object so that a component can be added in the same expression; position and
// angles are set before that component exists.
GameObject& Place(std::string name, Vec3 position, Vec3 eulerAngles = {}) {
    GameObject& object = GameObject::Create(std::move(name));
    object.transform().SetPosition(position);
    object.transform().SetLocalEulerAngles(eulerAngles);
    return object;
}

/// One of everything the renderer draws.
void Build() {
    RenderSettings::Get().skybox = MakeMaterial({.color = Rgb(0x3D7FD9)});
    Place("Camera", {0, 2, -6}, {8, 0, 0}).AddComponent<Camera>();
    // Turned 45 degrees down and 35 to the side, so that the shapes throw shadows on the ground
    // that the camera can see.
    auto& sun = Place("Sun", {}, {45, 35, 0}).AddComponent<Light>();
    sun.intensity = 0.6f;
    sun.shadows = LightShadows::Hard;

    MeshBuilder shapes;
    // The ground is 1 thick and centred at -0.5, which puts its top at 0. The sphere, of radius
    // 0.6 at height 0.6, just touches it, and the cone starts from it.
    shapes.Box({0, -0.5f, 0}, {200, 1, 200}, Rgb(0x6FA85A))
        .Sphere({-1.5f, 0.6f, 0}, 0.6f, Rgb(0xE04B4B))
        .Cone({0, 0, 0}, {0, 1.4f, 0}, 0.5f, 0.1f, Rgb(0xF2C14E))
        .Capsule({1.5f, 0.4f, 0}, {1.5f, 1.1f, 0}, 0.4f, 0.3f, Rgb(0x4B7BE0));
    Place("Shapes", {}).AddComponent<MeshRenderer>(shapes.Build());
    GameObject& crate = Place("Crate", {-3.2f, 0.5f, 0}, {0, 30, 0});
    crate.AddComponent<MeshRenderer>(shapes.RoundedBox({}, Vec3(1), 0.12f, Rgb(0xB98A5A)).Build());
    // Pure yellow is used by nothing else here, so the pixels counted for it come from the
    // outline.
    crate.AddComponent<Outline>(Rgb(0xFFFF00), 0.04f);

    // Red and green follow the two texture coordinates over full blue, at 0.8 opacity, so the
    // sprite tests both a gradient and blending.
    const Sprite ramp = Texture::Paint(16, [](Vec2 uv) { return Color(uv, 1, 0.8f); });
    Place("Sprite", {3.2f, 0.8f, 0}).AddComponent<SpriteRenderer>(ramp, Vec2(1.2f));
    Place("Line", {}).AddComponent<LineRenderer>(0.08f, Rgb(0xFF00FF)).positions = {
        {-3, 2, 0}, {-2, 2.6f, 0}, {-1, 2, 0}};
    // The burst puts 40 particles out at the start, so there is enough to count after a few
    // frames, when the rate alone, at 40 a second, would have given only a handful.
    Place("Particles", {2.2f, 2.3f, 0})
        .AddComponent<ParticleSystem>(
            ParticleSystem::Settings{.color = Rgb(0xFF8020), .rate = 40, .burst = 40, .spread = 5, .radius = 0.3f});
    Place("Sign", {0, 2.2f, 0}).AddComponent<TextMesh>("World text", 0.4f, Rgb(0x102040));

    // The canvas is made first because the label is created as its child.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& label = GameObject::Create("Label", &canvas);
    auto& rect = label.AddComponent<RectTransform>();
    rect.anchoredPosition = {0, -280};
    rect.sizeDelta = {600, 60};
    auto& text = label.AddComponent<Text>();
    text.text = "Render check";
    text.fontSize = 40;
    text.shadow = true;
}

struct RenderCheck : EngineTest, Screen {};

TEST_F(RenderCheck, DrawsEveryKindOfThing) {
    SceneManager::RegisterScene("RenderCheck", Build);
    engine->LoadScene("RenderCheck");
    // A few frames let the components start and the particles spread before the picture.
    Step(5);
    const Picture picture = Shoot("render-check");
    // The label is given no colour in Build, so its entry relies on the default of Text being
    // white.
    const std::pair<const char*, uint32_t> things[] = {{"outline", 0xFFFF00},
                                                       {"line", 0xFF00FF},
                                                       {"particles", 0xFF8020},
                                                       {"world text", 0x102040},
                                                       {"label", 0xFFFFFF}};
    // More than 100 pixels within the tolerance of Picture::Count are asked for, so a few stray
    // pixels of a like colour do not pass.
    for (const auto& [name, color] : things) EXPECT_GT(picture.Count(Rgb(color)), 100) << name;
}

}  // namespace

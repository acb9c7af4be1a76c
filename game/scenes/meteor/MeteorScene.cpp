/*
 * Builds the meteor minigame: a painted sky, the earth, the aiming line and a GameManager wired to
 * them. Missiles and meteors are not placed here but registered with SceneManager as named
 * templates, which GameManager refers to by name. The waves come from meteor.json, which gives the
 * meteors' shapes, the levels as lists of meteor names, and the spawn points. Relief supplies the
 * variation in sky, earth and rock.
 */
#include "game/scenes/meteor/MeteorScene.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/minigame/GameManager.h"
#include "game/minigame/Meteor.h"
#include "game/scenes/kit/Widgets.h"

namespace game {
namespace {

using namespace palette;

constexpr float kEarthRadius = 0.6f;

/// Smooth hills and dales, from -1 to 1.
float Relief(Vec3 p) {
    return (std::sin(p.x * 1.7f + 2 * std::sin(p.y * 1.3f)) + std::sin(p.y * 2.1f + 2 * std::sin(p.z * 1.9f + p.x))) /
           2;
}

void BuildSky(GameObject& space) {
    RenderSettings& settings = RenderSettings::Get();
    settings.ambientSky = settings.ambientGround = {0.45f, 0.43f, 0.52f, 1};
    settings.fogColor = Rgb(0x090D2A);
    settings.skybox = nullptr;
    Node("Sun", &space, {}, {35, 45, 0}).AddComponent<Light>().intensity = 0.8f;
    GameObject& eye = Node("Camera", &space, {0, 0, -10});
    eye.tag = "MainCamera";
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 4;
    // Meteors come in from the sides, which a squarer screen must show as well.
    camera.minAspect = 16.f / 9;

    // Lighter towards the bottom, where the dark end of the aiming line must show. Tall enough for a 4:3 screen.
    MeshBuilder mesh;
    // The grid's middle is column 20, row 7, so at 0.8 apart it reaches 16 units to each side and
    // 5.6 up and down. Rows 0 to 2 are lightest, and from row 11 up the sky is at its darkest,
    // before Relief tints it.
    mesh.Grid(41, 15, [](int column, int row) {
        const Vec3 at{0.8f * static_cast<float>(column - 20), 0.8f * static_cast<float>(row - 7), 3};
        const Color night = Lerp(Rgb(0x3B4396), Rgb(0x090D2A), Clamp01(static_cast<float>(row - 2) / 9));
        return Vertex{at, -kForward, {}, Lerp(night, Rgb(0x8A3F9E), 0.35f * Relief(at * 0.35f))};
    });
    // Every twelfth star is large and every fifth yellowish, so star 60 is both. They lie at z =
    // 2, in front of the sky at z = 3, as the camera looks along +z.
    for (int star = 0; star < 400; ++star) {
        const float size = star % 12 ? Random::Range(0.008f, 0.02f) : 0.04f;
        mesh.At({Random::Range(-12.f, 12.f), Random::Range(-5.5f, 5.5f), 2})
            .Quad({-size, 0, 0}, {0, size, 0}, {size, 0, 0}, {0, -size, 0}, star % 5 ? kWhite : Rgb(0xFFD98A));
    }
    Prop("Stars", space, mesh, {}, {}, Glowing());
}

/// The globe fills the middle two thirds, and its air the rest.
Color EarthAt(Vec2 uv) {
    const Vec2 p = (uv - 0.5f) * 3.f;
    const float r = glm::length(p);
    // The air thins with the cube of the distance left: alpha is 0.6 at r = 1, 0.075 at 1.25 and
    // nothing from 1.5 on, so the texture's corners stay clear.
    const Color air = Rgb(0x8FD3FF, 0.6f * std::pow(Clamp01((1.5f - r) * 2), 3.f));
    // Past the globe's edge 1 - r * r is negative, and the max keeps the square root from giving
    // NaN.
    const Vec3 normal{p, -std::sqrt(std::max(1 - r * r, 0.f))};
    Color ground = Lerp(Rgb(0x2A7BE0), Rgb(0x58C25E), (Relief(normal * 2.4f + 1.f) - 0.1f) * 25);
    ground = Lerp(ground, kWhite, (Relief(normal * Vec3(2, 5, 3) + 4.f) - 0.6f) * 4);
    const float light = 0.72f + 0.4f * glm::dot(normal, Vec3(-0.55f, 0.55f, -0.6f));
    // Blends from ground to air between r = 0.98 and 1, a thin band that smooths the edge. This
    // counts on Lerp clamping its factor.
    return Lerp(Color(Vec3(ground) * light, 1), air, (r - 0.98f) * 50);
}

/// Adds the fire that something leaves behind.
void AddTrail(GameObject& object, Vec3 position, float size, float lifetime) {
    // The rate keeps about 20 particles alive whatever the lifetime: 80 a second at 0.25 s, 25 at
    // 0.8 s. The shift along kForward puts the fire behind the object as the camera sees it.
    Node("Trail", &object, position + kForward * 0.6f)
        .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0xFF9A3C, 0.55f),
                                                               .rate = 20 / lifetime,
                                                               .lifetime = lifetime,
                                                               .speed = 0,
                                                               .radius = size / 8,
                                                               .startSize = size,
                                                               .endSize = size / 5});
}

void RegisterMissile() {
    MeshBuilder mesh;
    mesh.Cylinder({0, -0.22f, 0}, {0, 0.14f, 0}, 0.08f, kPaper)
        .Cone({0, 0.14f, 0}, {0, 0.34f, 0}, 0.08f, 0, kRed)
        .Cone({0, -0.28f, 0.1f}, {0, 0.02f, 0.1f}, 0.17f, 0, kRed);
    SceneManager::RegisterTemplate("Missile", [model = mesh.Build()](GameObject& root) {
        root.tag = "Missile";
        root.AddComponent<Body2D>(0.18f);
        Node("Model", &root, {0, 0, -0.3f}).AddComponent<MeshRenderer>(model);
        AddTrail(root, {0, -0.3f, -0.7f}, 0.3f, 0.25f);
    });
}

/// A lumpy ball of flat facets.
MeshPtr Rock(Vec3 radii, float lumps, Color color) {
    constexpr int kAround = 10, kRows = 6;
    const auto corner = [&](int column, int row) {
        // Rows run from pole to pole in steps of 30 degrees, columns around in steps of 36. Column
        // 10 comes back to column 0, which closes the ball.
        const Vec3 unit =
            Euler(90 - 180.f * static_cast<float>(row) / kRows, -360.f * static_cast<float>(column) / kAround, 0) *
            kForward;
        return unit * radii * (1 + 0.17f * Relief(unit * lumps));
    };
    MeshBuilder mesh;
    for (int facet = 0; facet < kAround * kRows; ++facet) {
        const int column = facet % kAround, row = facet / kAround;
        const Vec3 middle = (corner(column, row) + corner(column + 1, row + 1)) / 2.f;
        const Color shade = Lerp(color, kInk, 0.4f * Relief(middle * 20.f));
        // Each facet gets its own four vertices with one normal and shade; sharing vertices
        // between facets would round off the edges.
        mesh.Grid(2, 2, [&](int x, int y) {
            return Vertex{corner(column + x, row + y), Normalized(middle), {}, shade};
        });
    }
    return mesh.Build();
}

void RegisterMeteor(const std::string& name, const nlohmann::json& entry) {
    const auto [x, y, z] = entry.at("radii").get<std::array<float, 3>>();
    const MeshPtr model = Rock({x, y, z}, entry.at("lumps"), ParseColor(entry.at("color").get<std::string>()));
    // The body takes a single radius, the mean of the x and y radii: 0.5 and 0.7 give 0.6. The
    // mesh is built once and captured, so the instances share it.
    SceneManager::RegisterTemplate(name, [model, radius = (x + y) / 2](GameObject& root) {
        root.AddComponent<Body2D>(radius);
        root.AddComponent<Meteor>();
        GameObject& rock = Node("Model", &root);
        rock.AddComponent<MeshRenderer>(model);
        tween::LocalRotate(rock.transform(), {0, 40, 110}, Random::Range(1.f, 2.f))
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Incremental);
        AddTrail(root, {}, radius * 2.6f, 0.8f);
    });
}

void ReadWaves(GameManager& game, GameObject& space, const nlohmann::json& data) {
    for (const auto& [name, entry] : data.at("meteors").items()) RegisterMeteor(name, entry);
    for (const auto& level : data.at("levels")) {
        game.levelDatas.push_back({level.get<std::vector<std::string>>()});
        // A misspelt name fails here while the waves are read, not later when the level asks for
        // it.
        for (const std::string& name : game.levelDatas.back().meteorPrefabs)
            if (!data.at("meteors").contains(name)) throw std::runtime_error("there is no meteor " + name);
    }
    for (const auto& spawn : data.at("spawns")) {
        const auto [x, y] = spawn.at("at").get<std::array<float, 2>>();
        game.spawnConfigs.push_back({Point("SpawnPoint", space, {x, y, 0}), spawn.at("count")});
    }
}

}  // namespace

void BuildMeteorScene() {
    GameObject& space = Node("Space", nullptr);
    BuildSky(space);

    GameObject& earth = Node("Earth", &space, {0, -1.6f, 0});
    earth.tag = "Earth";
    earth.AddComponent<Body2D>(kEarthRadius);
    // EarthAt draws the globe across two thirds of the texture, so a sprite 3 radii wide, 1.8,
    // shows a globe 1.2 across, which matches the body's diameter.
    earth.AddComponent<SpriteRenderer>(Texture::Paint(256, EarthAt), Vec2(3 * kEarthRadius));

    GameObject& line = Node("AimingLine", &space);
    line.AddComponent<LineRenderer>(0.f, kWhite);

    auto& game = GameObject::Create("GameManager").AddComponent<GameManager>();
    game.earth = &earth.transform();
    game.lineDrawer = &line.AddComponent<LineDrawer>();
    game.missilePrefab = "Missile";
    RegisterMissile();
    Assets::Read("meteor.json", [&](const nlohmann::json& data) { ReadWaves(game, space, data); });

    GameObject& canvas = GameObject::Create("MeteorCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& hint = Card("Hint", canvas, {kBottomLeft, {16, 16}, {420, 44}});
    Label("Caption", hint, {}, "Pull back from the earth and let go", 18);
}

}  // namespace game

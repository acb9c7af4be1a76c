#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/hospital/Builders.h"

namespace game {
namespace {

void BuildBag(GameObject& root) {
    const Color plastic = Rgb(0x39424C);
    MeshBuilder mesh;
    mesh.Ellipsoid({0, 0.2f, 0}, {0.25f, 0.22f, 0.22f}, plastic)
        .Cone({0, 0.39f, 0}, {0.02f, 0.52f, 0}, 0.03f, 0.09f, plastic)
        .Sphere({0, 0.42f, 0}, 0.045f, palette::kAmber);
    root.AddComponent<MeshRenderer>(mesh.Build());
    MakeInteractable(root, "GarbageItem", Shape::Box(Vec3(0.5f), {0, 0.25f, 0}), Collider::Mode::Solid);
    // It stays where it lands: a bag that could be kicked about would end up behind the furniture.
    root.AddComponent<Rigidbody>(true);
}

/// A patch of dirt; `distance` is how far a point of its picture (-1 to 1) lies outside the mud.
/// Unless `turned`, it lies one way and draws nothing from the game's chance.
template <float (*distance)(Vec2), bool turned = true>
void BuildDirt(GameObject& root) {
    static const Sprite stain = Texture::Paint(96, [](Vec2 uv) {
        const float depth = -distance(uv * 2.f - 1.f);
        return Color(Vec3(Lerp(Rgb(0x8A6740), Rgb(0x5E4226), depth * 5)), 0.88f * Clamp01(depth * 40));
    });
    Node("Stain", &root, {0, 0.015f, 0}, {90, turned ? Random::Range(0.f, 360.f) : 0, 0})
        .AddComponent<SpriteRenderer>(stain, Vec2(1));
    // Knee-high, so that the ray finds it from a step away, but lower than a bag that lies on it.
    MakeInteractable(root, "dirt", Shape::Box({1, 0.3f, 1}, {0, 0.15f, 0}));
}

float Splash(Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    float distance = glm::length(p) - 0.55f - 0.1f * std::sin(3 * angle) - 0.06f * std::sin(7 * angle + 1);
    for (const Vec3& drop :
         {Vec3(0.7f, -0.3f, 0.1f), {-0.45f, -0.7f, 0.08f}, {-0.1f, 0.78f, 0.12f}, {-0.82f, 0, 0.06f}})
        distance = std::min(distance, glm::distance(p, Vec2(drop)) - drop.z);
    return distance;
}

float Footprints(Vec2 p) {
    float distance = 1;
    for (const Vec2& shoe : {Vec2(-0.25f, -0.5f), {0.22f, 0.02f}, {-0.22f, 0.55f}})
        distance = std::min({distance, glm::length((p - shoe) * Vec2(1, 0.6f)) - 0.16f,
                             glm::distance(p, shoe - Vec2(0, 0.38f)) - 0.115f});
    return distance;
}

void BuildSmell(GameObject& root) {
    Node("Fumes", &root, {}, {-90, 0, 0})
        .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0x8DBB2A, 0.45f),
                                                               .rate = 5,
                                                               .burst = 4,
                                                               .lifetime = 2.5f,
                                                               .speed = 0.2f,
                                                               .spread = 0.8f,
                                                               .radius = 0.38f,
                                                               .startSize = 0.3f,
                                                               .endSize = 0.6f});
    MakeInteractable(root, "smell", Shape::Sphere(0.5f));
}

void BuildSparkle(GameObject& root) {
    root.AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0xFFE680),
                                                               .burst = 24,
                                                               .lifetime = 0.7f,
                                                               .speed = 1.4f,
                                                               .spread = 5,
                                                               .startSize = 0.1f,
                                                               .endSize = 0.02f});
    Destroy(&root, 1);
}

}  // namespace

void RegisterMessTemplates(Hospital& hospital) {
    const auto define = [](const char* name, void (*build)(GameObject&)) {
        SceneManager::RegisterTemplate(name, build);
        return name;
    };
    GarbageHandler& mess = hospital.mess;
    mess.garbagePrefabs = {define("GarbageBag", BuildBag)};
    mess.dirtPrefabs = {define("Dirt", BuildDirt<Splash>), define("MuddyPrints", BuildDirt<Footprints>)};
    mess.smellPrefabs = {define("Smell", BuildSmell)};
    // The tutorial's prints lead in from the front door.
    define("TutorialPrints", BuildDirt<Footprints, false>);
    mess.TaskParticle = define("TaskParticle", BuildSparkle);

    // Open floor, clear of every piece of furniture that can be bought: on both sides of the queue, and in the wing.
    const auto area = [&](const Rect& floor) {
        MeshBuilder mesh;
        AddFloor(mesh, floor, kWhite);
        return Hidden(Prop("MessArea", hospital.site, mesh));
    };
    mess.areas = {area({{-10, -2.5f}, {-6, 7}}), area({{1.8f, 3.5f}, {7, 7.2f}})};
    mess.ExpansionArea = area({{-15.3f, -2.2f}, {-12.8f, 4.2f}});
}

}  // namespace game

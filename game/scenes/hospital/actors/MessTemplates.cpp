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
    root.AddComponent<Rigidbody>();
}

void BuildDirt(GameObject& root) {
    static const Sprite stain = Texture::Paint(64, [](Vec2 uv) {
        const Vec2 p = uv - 0.5f;
        const float angle = std::atan2(p.y, p.x);
        const float edge = 0.33f + 0.06f * std::sin(3 * angle) + 0.04f * std::sin(7 * angle + 1);
        return Rgb(0x6B4E2E, 0.7f * (1 - glm::smoothstep(edge - 0.05f, edge, glm::length(p))));
    });
    Node("Stain", &root, {0, 0.015f, 0}, {90, 0, 0}).AddComponent<SpriteRenderer>(stain, Vec2(0.9f));
    MakeInteractable(root, "dirt", Shape::Box({0.9f, 0.2f, 0.9f}));
}

void BuildSmell(GameObject& root) {
    Node("Fumes", &root, {}, {-90, 0, 0})
        .AddComponent<ParticleSystem>(ParticleSystem::Settings{.color = Rgb(0x8DBB3A, 0.3f),
                                                               .rate = 4,
                                                               .lifetime = 2.5f,
                                                               .speed = 0.2f,
                                                               .spread = 0.8f,
                                                               .radius = 0.25f,
                                                               .startSize = 0.2f,
                                                               .endSize = 0.5f});
    MakeInteractable(root, "smell", Shape::Sphere(0.45f));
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
    mess.dirtPrefabs = {define("Dirt", BuildDirt)};
    mess.smellPrefabs = {define("Smell", BuildSmell)};
    mess.TaskParticle = define("TaskParticle", BuildSparkle);

    // Open floor on both sides of the queue, clear of furniture.
    for (const Rect& floor : {Rect{{-10, -2.5f}, {-6, 7}}, Rect{{1.8f, 3.5f}, {7, 7.2f}}}) {
        MeshBuilder mesh;
        AddFloor(mesh, floor, kWhite);
        mess.areas.emplace_back(Hidden(Prop("MessArea", hospital.site, mesh)));
    }
}

}  // namespace game

/*
 * Builds the street view behind the main menu from code: fog, sun and a slowly drifting camera,
 * then the ground, the hospital and two figures. BuildMenuBackdrop makes one street node and hands
 * it to the helpers, which gather shapes in a MeshBuilder and turn them into props under that
 * node. The camera and sun stay outside it, and ambient light and fog go into the shared
 * RenderSettings.
 */
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/patients/IdleAnimationHandler.h"
#include "game/scenes/figures/CrowdPoser.h"
#include "game/scenes/kit/Outdoors.h"
#include "game/scenes/menus/MenuScenes.h"

// The hospital that the player's could grow into. It faces +z; the camera looks at it from the street.
namespace game {
namespace {

using namespace palette;

const Color kPane = Rgb(0x6FB7E6);

void BuildView() {
    RenderSettings& settings = RenderSettings::Get();
    settings.ambientSky = {0.72f, 0.74f, 0.78f, 1};
    settings.ambientGround = {0.6f, 0.6f, 0.58f, 1};
    settings.fogColor = Rgb(0xD3ECFA);
    // The hospital's front stands about 20 units from the camera, short of the fog, while the
    // ground's far edge, some 170 units off, lies beyond the fog's end and stays hidden.
    settings.fogStart = 30;
    settings.fogEnd = 110;
    settings.skybox = MakeMaterial({.color = Rgb(0x3F97EA)});
    auto& sun = Node("Sun", nullptr, {}, {38, 155, 0}).AddComponent<Light>();
    sun.color = Rgb(0xFFF1D6);
    sun.intensity = 0.42f;

    GameObject& eye = Node("MenuCamera", nullptr, {7.5f, 1.35f, 20}, {-9, 180, 0});
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 50;
    // The two figures at the right edge stay in view on a squarer screen.
    camera.minAspect = 16.f / 9;
    tween::LocalMove(eye.transform(), Axis::X, 7.9f, 7).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
}

/// Adds a flat-roofed block whose front is centred on `foot`, with a window every two units from `firstFloor` up.
void AddBlock(MeshBuilder& mesh, Vec3 foot, int bays, int floors, int firstFloor = 0) {
    const Vec3 size{2 * bays + 0.6f, 2.7f * static_cast<float>(floors) + 0.5f, 8};
    mesh.At(foot)
        .Box({0, size.y / 2, -4}, size, kPaper)
        .Box({0, size.y, -4}, {size.x + 0.5f, 0.4f, 8.5f}, kTeal)
        .Box({0, 0.35f, -4}, {size.x + 0.1f, 0.7f, 8.1f}, kMint);
    // One index walks the windows row by row, so starting at firstFloor * bays leaves out the
    // lower floors. With 4 bays, window 6 is in column 2 of floor 1, at x = 1 and y = 4.5.
    for (int i = firstFloor * bays; i < floors * bays; ++i) {
        const Vec3 at{2 * (i % bays) - bays + 1, 1.8f + 2.7f * static_cast<float>(i / bays), 0};
        mesh.Box(at, {1.4f, 1.4f, 0.06f}, i % 5 == 2 ? Rgb(0xFFE9A8) : kPane)
            .Box(at, {0.07f, 1.4f, 0.1f}, kPaper)
            .Box(at - kUp * 0.75f, {1.6f, 0.1f, 0.25f}, kTeal);
    }
}

void BuildHospital(GameObject& street) {
    MeshBuilder mesh;
    // The wings reach 0.3 into the centre block so that no gap shows: this one ends at x = -8.3 +
    // 4.3 = -4, and the centre starts at -4.3.
    AddBlock(mesh, {-8.3f, 0, -1.5f}, 4, 2);
    AddBlock(mesh, {10.3f, 0, -1.5f}, 6, 2);
    // The centre block comes last because AddBlock leaves the mesh's origin at its foot, and the
    // boxes below are placed from zero. Its ground floor has no windows, which leaves room for the
    // entrance.
    AddBlock(mesh, {}, 4, 3, 1);
    mesh.Box({0, 1.25f, 0.05f}, {4.2f, 2.5f, 0.15f}, kSlate).Box({0, 2.75f, 1.1f}, {6.4f, 0.3f, 2.4f}, kRed);
    for (const float side : {-1.f, 1.f})
        mesh.Box({side, 1.2f, 0.1f}, {1.85f, 2.25f, 0.1f}, kPane)
            .Box({side * 2.9f, 1.3f, 2}, {0.22f, 2.6f, 0.22f}, kPaper)
            .Box({side * 7.5f, 0.4f, 0.5f}, {6, 0.8f, 0.9f}, Rgb(0x3C8A48));
    mesh.Box({0, 9.6f, 0}, {8, 1.6f, 0.3f}, kPaper);
    AddCross(mesh, {3.05f, 9.6f, 0.2f}, 1.15f);
    Prop("Hospital", street, mesh);
    Lettering(street, "HOSPITAL", {-0.75f, 9.6f, 0.2f}, 0, 1.15f, kTeal);
}

void BuildGrounds(GameObject& street) {
    MeshBuilder mesh;
    AddFloor(mesh, {Vec2(-150), Vec2(150)}, Rgb(0x7DB861));
    const Color paving = Rgb(0xD2CEC4);
    // The boxes are centred on y = 0, so half their height shows: the paving tops out at 0.03 and
    // the road at 0.02. The difference keeps overlapping surfaces from flickering, and the figures
    // stand at 0.03.
    mesh.Box({0, 0, 3.5f}, {5, 0.06f, 7}, paving)
        .Box({0, 0, 9}, {120, 0.04f, 4.5f}, Rgb(0x565C64))
        .Box({0, 0, 16}, {120, 0.06f, 9.5f}, paving);
    for (float x = -30; x < 30; x += 3.5f) mesh.Box({x, 0, 9}, {1.6f, 0.06f, 0.16f}, kPaper);
    for (const Vec2& at : {Vec2{-6, 4}, {-11, 3}, {7, 3.5f}, {13, 4.5f}, {19, 2}}) AddTree(mesh, {at.x, 0, at.y});
    Prop("Grounds", street, mesh);

    AddAmbulance(mesh);
    Prop("Ambulance", street, mesh, {6.6f, 0, 8}, {0, 90, 0});
    AddClouds(mesh);
    Transform& clouds = Prop("Clouds", street, mesh, {0, 0, -12}, {}, Glowing()).transform();
    // Each loop adds to the last, so the clouds circle without a jump, once in 4 * 120 seconds.
    tween::LocalRotate(clouds, {0, 90, 0}, 120).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
}

void BuildPeople(GameObject& street) {
    GameObject& doctor = Node("Doctor", &street, {4.85f, 0.03f, 15}, {0, 25, 0});
    const Figure figure = CrowdFigure(doctor, {true, Rgb(0xF2C6A0), Rgb(0x5A3A22), kPaper, kTeal});
    figure.animator->SetBool("Wave", true);
    MeshBuilder mesh;
    AddCross(mesh, {-0.1f, 0.3f, 0.128f}, 0.09f);
    Prop("Badge", figure[Figure::kChest], mesh.Box({0, 0.24f, 0.125f}, {0.05f, 0.36f, 0.012f}, kTeal));

    GameObject& nurse = Node("Nurse", &street, {3.85f, 0.03f, 14.7f}, {0, 40, 0});
    const Figure colleague = Figure::Build(nurse, {false, Rgb(0xA46E48), Rgb(0x2E1E18), kBlue, kBlue});
    nurse.AddComponent<IdleAnimationHandler>().animator = colleague.animator;
}

}  // namespace

void BuildMenuBackdrop() {
    GameObject& street = Node("Street", nullptr);
    BuildView();
    BuildGrounds(street);
    BuildHospital(street);
    BuildPeople(street);
}

}  // namespace game

/*
 * Assembles a person as a tree of objects: the hips hang from the root, the chest and thighs from
 * the hips, the neck and arms from the chest, so turning one joint carries everything below it.
 * Build makes the torso before it calls BuildSide once per side, because each limb is parented to
 * a joint already stored in the figure. Sizes and offsets are chosen together so that the soles
 * meet the root's origin. The finished figure is handed to a FigurePoser, which moves the joints
 * from then on.
 */
#include "game/scenes/figures/Figure.h"

#include "game/scenes/figures/FigurePoser.h"
#include "game/scenes/kit/Kit.h"

namespace game {
namespace {

using namespace palette;

MeshPtr HeadMesh(const Look& look) {
    constexpr float r = Figure::kHeadRadius;
    MeshBuilder mesh;
    // The features below are measured from the middle of the skull, 0.15 above the joint, so the
    // head turns about the neck and not about its own centre.
    mesh.At(Figure::kSkull)
        .Ellipsoid({}, {r * 0.96f, r * 1.04f, r}, look.skin)
        .Sphere({0, -0.015f, r}, 0.022f, look.skin * Color(1, 0.92f, 0.9f, 1));
    mesh.Ellipsoid({0, -0.074f, 0.124f}, {0.035f, 0.011f, 0.012f}, look.male ? Rgb(0x8A4038) : Rgb(0xC2404E));
    for (const float side : {-1.f, 1.f}) {
        mesh.Ellipsoid({side * 0.053f, 0.025f, 0.128f}, {0.026f, 0.03f, 0.018f}, kWhite)
            .Sphere({side * 0.051f, 0.023f, 0.139f}, 0.0135f, kInk);
        mesh.Capsule({side * 0.03f, 0.072f, 0.132f}, {side * 0.08f, 0.064f, 0.113f}, 0.007f, 0.006f, look.hair);
        mesh.Ellipsoid({side * 0.144f, 0, 0}, {0.016f, 0.034f, 0.024f}, look.skin);
    }
    mesh.Ellipsoid({0, 0.055f, -0.025f}, {r * 1.02f, r * 0.84f, r * 1.04f}, look.hair);
    if (!look.male)
        mesh.Ellipsoid({0, -0.035f, -0.06f}, {r * 1.1f, r * 1.2f, r * 0.85f}, look.hair)
            .Sphere({0, 0.12f, -0.15f}, 0.06f, look.hair);

    // Squeezed narrow, then drawn out tall, as inside a jar.
    mesh.BlendShape([](const Vertex& v) { return v.position * Vec3(-0.24f, 0, -0.3f); });
    // The vector returned is an offset, and one in proportion to the vertex's position scales the
    // mesh about its origin: at full weight a vertex at y = 0.2 rises by 0.032.
    mesh.BlendShape([](const Vertex& v) { return v.position * Vec3(0, 0.16f, 0); });
    return mesh.Build();
}

void BuildSide(Figure& figure, const Look& look, float side) {
    const bool right = side > 0;
    // The `+ 1` and `+ 2` steps below rely on the order of Joint: forearm and hand must directly
    // follow their arm, and the shin its thigh.
    const auto arm = right ? Figure::kRightArm : Figure::kLeftArm;
    const auto thigh = right ? Figure::kRightThigh : Figure::kLeftThigh;
    const std::string name = right ? "Right" : "Left";
    auto& joints = figure.joints;
    const auto down = [](float length) { return Vec3(0, -length, 0); };

    MeshBuilder mesh;
    mesh.Capsule({}, down(0.29f), Figure::kArmRadius, Figure::kArmRadius - 0.006f, look.skin)
        .Capsule({}, down(0.02f), 0.072f, 0.068f, look.shirt);
    joints[arm] = &Prop(name + "Arm", figure[Figure::kChest], mesh, {side * (look.male ? 0.24f : 0.22f), 0.38f, 0});
    // Hangs at the far end of the upper arm's 0.29 capsule, so the elbow stays closed when it
    // bends.
    joints[arm + 1] =
        &Prop(name + "Forearm", *joints[arm], mesh.Capsule({}, down(0.23f), 0.05f, 0.038f, look.skin), down(0.29f));
    joints[arm + 2] = &Prop(name + "Palm", *joints[arm + 1],
                            mesh.Ellipsoid(down(0.03f), {0.036f, 0.062f, 0.048f}, look.skin), down(0.25f));
    figure.animator->SetLimb(right ? IKGoal::RightHand : IKGoal::LeftHand, {&joints[arm]->transform(),
                                                                            &joints[arm + 1]->transform(),
                                                                            &joints[arm + 2]->transform(),
                                                                            {side * 0.5f, -1, 0}});

    // With shorts the long capsule is skin and just the short one around the top 0.07 of the thigh
    // shows the trousers' colour; otherwise both have that colour.
    const Color leg = look.shorts ? look.skin : look.trousers;
    mesh.Capsule({}, down(0.42f), Figure::kThighRadius, Figure::kThighRadius - 0.01f, leg)
        .Capsule({}, down(0.07f), 0.094f, 0.09f, look.trousers);
    joints[thigh] = &Prop(name + "Thigh", figure[Figure::kHips], mesh, {side * 0.095f, 0, 0});
    // The shoe's underside is 0.435 + 0.045 = 0.48 below the knee, and the knee is at 0.9 - 0.42 =
    // 0.48, so the sole touches the floor. Changing a leg length means changing kHipHeight too.
    mesh.Capsule({}, down(0.38f), 0.07f, 0.054f, leg)
        .RoundedBox({0, -0.435f, 0.045f}, {0.12f, 0.09f, 0.25f}, 0.04f, kInk);
    joints[thigh + 1] = &Prop(name + "Shin", *joints[thigh], mesh, down(0.42f));
    Transform* foot = Point(name + "Foot", *joints[thigh + 1], down(0.42f));
    figure.animator->SetLimb(right ? IKGoal::RightFoot : IKGoal::LeftFoot,
                             {&joints[thigh]->transform(), &joints[thigh + 1]->transform(), foot, kForward});
}

}  // namespace

Figure Figure::Build(GameObject& root, const Look& look) {
    Figure figure;
    // Must exist before BuildSide runs, which registers the limbs on it.
    figure.animator = &root.AddComponent<Animator>();
    figure.shadow = &FloorShadow(root, {}, Vec2(0.85f));

    MeshBuilder mesh;
    figure.joints[kHips] = &Prop(
        "Hips", root, mesh.RoundedBox({0, 0.02f, 0}, {0.36f, 0.22f, 0.23f}, 0.1f, look.trousers), kUp * kHipHeight);
    mesh.RoundedBox({0, 0.215f, 0}, {look.male ? 0.41f : 0.37f, 0.49f, 0.25f}, 0.11f, look.shirt)
        .Cylinder({0, 0.44f, 0}, {0, 0.54f, 0}, 0.05f, look.skin);
    mesh.Cylinder({0, 0.45f, 0}, {0, 0.475f, 0}, 0.072f, Lerp(look.shirt, kWhite, 0.6f));
    figure.joints[kChest] = &Prop("Chest", figure[kHips], mesh, {0, 0.07f, 0});
    // The joint itself has no Prop mesh; its renderer is skinned because the head needs blend
    // shapes.
    figure.joints[kHead] = &Node("Neck", &figure[kChest], {0, 0.49f, 0});
    figure.head = &figure[kHead].AddComponent<SkinnedMeshRenderer>(HeadMesh(look));
    for (const float side : {-1.f, 1.f}) BuildSide(figure, look, side);

    figure.animator->head = &figure[kHead].transform();
    // Comes last because the poser takes its own copy of the figure: a joint or shadow assigned
    // after this would not reach it.
    figure.animator->controller = FigurePoser(figure);
    return figure;
}

}  // namespace game

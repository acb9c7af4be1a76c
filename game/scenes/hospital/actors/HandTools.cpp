/*
 * Builds the broom, air freshener and wrench the player holds, the panel for choosing among them,
 * and the pail that catches garbage. Each tool has an object at the camera with a trigger reaching
 * ahead, and below it a hidden model that its handler can show. Hold buttons start and stop the
 * work, while controllers move the models from animator flags or the clock. BuildHandTools hands
 * the results to ToolHandler and the player manager, and finishes with the draw-over pass once
 * everything hangs from the hands.
 */
#include "engine/anim/Animation.h"
#include "game/player/Overlay.h"
#include "game/player/SprayHandler.h"
#include "game/player/ToolHandler.h"
#include "game/player/WrenchHandler.h"
#include "game/player/broomHandler.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Instruments.h"
#include "game/scenes/kit/Widgets.h"

// Everything here hangs from the camera: x is right of the crosshair, y above it and z ahead.
namespace game {
namespace {

using namespace palette;

/// A gloved fist round `grip`, and the coat sleeve that runs from it to `elbow`.
MeshBuilder& AddArm(MeshBuilder& mesh, Vec3 grip, Vec3 elbow) {
    const Color glove = Rgb(0x6CC4F0);
    // Gives the direction from fist to elbow, along which all the parts are placed. Grip and elbow
    // must differ, as a zero vector has no direction.
    const Vec3 along = Normalized(elbow - grip);
    // At() without arguments resets the builder's frame. The broom leaves it tilted at the
    // bristles, and the arm would otherwise be drawn there.
    mesh.At().RoundedBox(grip + along * 0.012f, Vec3(0.078f), 0.028f, glove);
    // The parts overlap slightly, wrist to 0.1, cuff from 0.09 to 0.115, sleeve from 0.11, so no
    // gap shows between them.
    return mesh.Cylinder(grip, grip + along * 0.1f, 0.028f, glove)
        .Cylinder(grip + along * 0.09f, grip + along * 0.115f, 0.046f, kTeal)
        .Cone(grip + along * 0.11f, elbow, 0.042f, 0.06f, kPaper);
}

/// A tool's object, with a trigger along the line of sight that is somewhat longer than the interaction ray.
template <class Tool>
Tool& AddTool(const char* name, GameObject& hands, float width, float length) {
    GameObject& object = Node(name, &hands);
    // The trigger begins at the camera, so without this layer a ray from there could hit the tool
    // itself.
    object.layer = kIgnoreRaycastLayer;
    // Shifted by half its length, the box runs from the camera to `length` ahead instead of
    // reaching behind the player.
    object.AddComponent<Collider>(Shape::Box({width, width, length}, kForward * (length / 2)), Collider::Mode::Trigger);
    object.AddComponent<Rigidbody>(true);
    return object.AddComponent<Tool>();
}

GameObject& Emitter(const char* name, GameObject& parent, Vec3 position, Vec3 eulerAngles,
                    ParticleSystem::Settings settings) {
    // Returned hidden, so no particles appear until the tool's handler shows it.
    GameObject& emitter = *Hidden(Node(name, &parent, position, eulerAngles));
    emitter.AddComponent<ParticleSystem>(settings);
    return emitter;
}

float Swing(float radiansPerSecond) {
    // Ranges from -1 to 1 and follows the game's clock. A speed of 4 pi gives two full swings a
    // second.
    return static_cast<float>(std::sin(Time::time() * radiansPerSecond));
}

broomHandler& BuildBroom(GameObject& hands, Button& button) {
    auto& broom = AddTool<broomHandler>("BroomTool", hands, 0.3f, 2.2f);
    // From the grip to the bristles' tips, which end up just under the crosshair.
    const Vec3 tips{-0.24f, 0.14f, 1.15f}, socket = tips + Vec3(0, 0.17f, -0.07f);
    MeshBuilder mesh;
    // The grip is the origin, so a factor of -0.3 carries the shaft on behind the hand.
    mesh.Cylinder(socket * -0.3f, socket, 0.015f, kWood).Cylinder(socket * 0.9f, socket, 0.024f, kRed);
    mesh.At(tips, {-22, 0, 0}).Box({0, 0.16f, 0}, {0.46f, 0.055f, 0.08f}, kRed);
    // Nine tufts 0.05 apart span x -0.2 to 0.2 and fit under the 0.46 wide head. Alternating
    // lengths and colours keep them distinct.
    for (int tuft = 0; tuft < 9; ++tuft)
        mesh.Box({static_cast<float>(tuft - 4) * 0.05f, 0.07f, 0}, {0.046f, tuft % 2 ? 0.13f : 0.145f, 0.06f},
                 tuft % 2 ? Rgb(0xE8B94A) : Rgb(0xF5D470));
    AddArm(mesh, socket * 0.1f, {0.3f, -0.22f, -0.2f});
    // This offset plus the tips' gives (0, -0.13, 1.57), so the bristles are centred below the
    // crosshair.
    broom.Broom = Hidden(Prop("HeldBroom", broom.gameObject(), mesh, {0.24f, -0.27f, 0.42f}));

    broom.BroomAnim = &broom.Broom->AddComponent<Animator>();
    broom.BroomAnim->controller = [](Animator& animator, float) {
        // Without the flag the stroke is zero and the broom rests straight. While sweeping it
        // swings 10 degrees each way, and the squared term tilts it the same way, by up to 2, at
        // both ends.
        const float stroke = animator.GetBool("clean") ? Swing(4 * kPi) : 0;
        animator.transform().SetLocalEulerAngles({-2 * stroke * stroke, 10 * stroke, -6 * stroke});
    };
    broom.Particles = &Emitter("Dust", *broom.Broom, tips, {-90, 0, 0},
                               {.color = Rgb(0xB59B78, 0.45f),
                                .rate = 22,
                                .lifetime = 0.7f,
                                .speed = 0.35f,
                                .spread = 1.2f,
                                .radius = 0.1f,
                                .startSize = 0.06f,
                                .endSize = 0.24f});
    broom.audioSource = &broom.gameObject().AddComponent<AudioSource>(LoadEffect("sweep"), true);
    OnHold(
        button, [&broom] { broom.startBrooming(); }, [&broom] { broom.stopBrooming(); });
    return broom;
}

SprayHandler& BuildSpray(GameObject& hands, Button& button) {
    // Wide and long, as the smell may hang in the middle of a machine that the ray only grazes.
    auto& spray = AddTool<SprayHandler>("SprayTool", hands, 1.6f, 2.8f);
    MeshBuilder mesh;
    AddArm(instruments::AirSpray(mesh), {0.012f, -0.025f, -0.01f}, {0.2f, -0.26f, -0.25f});
    spray.Spray = Hidden(Prop("HeldSpray", spray.gameObject(), mesh, {0.17f, -0.2f, 0.5f}));
    // The pitch sways twice as fast as the yaw, 9 against 4.5, so the can traces a figure of
    // eight: pitch from -6 to 0, yaw from -18 to -2.
    spray.Spray->AddComponent<Animator>().controller = [](Animator& animator, float) {
        animator.transform().SetLocalEulerAngles({-3 + 3 * Swing(9), -10 + 8 * Swing(4.5f), 6});
    };
    spray.Particles = &Emitter("Freshener", *spray.Spray, {0, 0.145f, 0.03f}, {},
                               {.color = Rgb(0xE9D9FF, 0.5f),
                                .rate = 50,
                                .lifetime = 0.5f,
                                .speed = 2.2f,
                                .spread = 0.15f,
                                .startSize = 0.015f,
                                .endSize = 0.26f});
    spray.spraySound = &spray.gameObject().AddComponent<AudioSource>(LoadEffect("spray"), true);
    OnHold(
        button, [&spray] { spray.startSpraying(); }, [&spray] { spray.stopSpraying(); });
    return spray;
}

Image& BuildRepairRing(GameObject& controls) {
    // Painted once and kept for later calls. The band covers distances from 0.335 to 0.485 of the
    // picture's width around its centre, and scaling by the 96 pixels fades its edges over about
    // one pixel.
    static const Sprite band = Texture::Paint(96, [](Vec2 uv) {
        return Color(1, 1, 1, Clamp01((0.075f - std::abs(glm::distance(uv, Vec2(0.5f)) - 0.41f)) * 96));
    });
    Image& fill = Picture("RepairFill", controls, {kMiddle, {}, Vec2(104)}, band, kAmber);
    fill.fillMethod = Image::FillMethod::Radial;
    // The rims are children of the fill, so hiding the fill hides them too.
    Picture("Rim", fill.gameObject(), {kMiddle, {}, Vec2(108)}, sprites::Ring(), kInk);
    Picture("Rim", fill.gameObject(), {kMiddle, {}, Vec2(72)}, sprites::Ring(), kInk);
    Hide(&fill);
    return fill;
}

WrenchHandler& BuildWrench(GameObject& hands, UIManager& ui) {
    auto& wrench = AddTool<WrenchHandler>("WrenchTool", hands, 0.3f, 2.2f);
    MeshBuilder mesh;
    AddArm(instruments::Wrench(mesh), {}, {0.16f, -0.3f, -0.26f});
    wrench.Wrench = Hidden(Prop("HeldWrench", wrench.gameObject(), mesh));
    // This animator sits on the sparks and carries the "repair" flag, which the wrench's own
    // controller reads below.
    wrench.WrenchAnim = &Emitter("WrenchSparks", *wrench.Wrench, {0, 0.25f, 0}, {},
                                 {.color = Rgb(0xFFC93A),
                                  .rate = 40,
                                  .lifetime = 0.4f,
                                  .speed = 0.7f,
                                  .spread = 4,
                                  .startSize = 0.025f,
                                  .endSize = 0.006f,
                                  .gravity = 2.5f})
                             .AddComponent<Animator>();
    // Carried low until there is work to do; then it comes up to the crosshair and turns about its jaws.
    wrench.Wrench->AddComponent<Animator>().controller = [&wrench, raised = 0.f](Animator& animator, float dt) mutable {
        // Moves from 0 to 1 in a sixth of a second and back again, so the wrench glides up instead
        // of jumping.
        raised = MoveTowards(raised, wrench.WrenchAnim->GetBool("repair") ? 1 : 0, 6 * dt);
        // At rest the roll is 18 degrees. Fully raised it swings between 18 and 50, as 16 + 16 *
        // Swing runs from 0 to 32.
        const Quat turn = Euler(20, 0, 18 + raised * (16 + 16 * Swing(4 * kPi)));
        const Vec3 jaws = Lerp(Vec3(0.17f, -0.14f, 0.66f), Vec3(0.01f, -0.01f, 0.75f), raised);
        animator.transform().SetLocalRotation(turn);
        // The jaws are 0.25 above the model's origin. Subtracting that offset, turned with the
        // wrench, holds them at the chosen point while the handle swings round.
        animator.transform().SetLocalPosition(jaws - turn * Vec3(0, 0.25f, 0));
    };
    // Lies on the player's canvas, not under the hands, so showing or hiding the wrench leaves it
    // alone.
    wrench.RepairFill = &BuildRepairRing(*ui.PlayerCanvas);
    wrench.sound = &wrench.gameObject().AddComponent<AudioSource>(LoadEffect("ratchet"), true);
    wrench.ParticlePos = Point("ParticlePos", wrench.gameObject(), kForward);
    OnHold(
        *ui.RepairButton, [&wrench] { wrench.startRepairing(); }, [&wrench] { wrench.stopRepairing(); });
    return wrench;
}

GameObject& BuildToolsPanel(UIManager& ui, ToolHandler& tools) {
    const struct {
        ToolsType tool;
        const char* caption;
        Color color;
    } choices[] = {{ToolsType::Broom, "Broom", kAmber},
                   {ToolsType::Spray, "Spray", kBlue},
                   {ToolsType::Wrench, "Wrench", kRed},
                   {ToolsType::Hands, "Hands", kSlate}};
    GameObject& panel = *Hidden(Card("ToolsPanel", ui.ToolsButton->gameObject(), {kMidRight, {-128, 0}, {472, 72}}));
    // Four buttons start at x 8, 124, 240 and 356. The last ends at 464, leaving a margin of 8 in
    // the panel's 472; a fifth would need 116 more.
    for (float x = 8; const auto& choice : choices) {
        // The tool is captured by value, as the list of choices is gone by the time a button is
        // pressed.
        PushButton(fmt::format("Take{}", choice.caption), panel, {kMidLeft, {x, 0}, {108, 56}}, choice.caption,
                   choice.color, [&tools, tool = choice.tool] { tools.SelectTool(tool); });
        x += 116;
    }
    ui.ToolsButton->onClick.AddPersistent([&tools] { tools.OpenToolsPanel(); });
    return panel;
}

/// A pail that comes up to catch a piece of garbage and sinks out of view again. What it catches aims 0.8 below it.
GameObject& BuildGarbageCan(GameObject& hands) {
    GameObject& can = *Hidden(Node("GarbageCan", &hands, {0, 0.18f, 1}));
    MeshBuilder mesh;
    mesh.Cone({0, -0.42f, 0}, {}, 0.17f, 0.22f, kGreen)
        .Cylinder({}, {0, 0.035f, 0}, 0.24f, kSlate)
        .Cylinder({0, 0.035f, 0}, {0, 0.037f, 0}, 0.205f, kInk);
    GameObject& pail = Prop("Pail", can, mesh);
    Lettering(pail, "♻", {0, -0.1f, -0.22f}, 180, 0.17f, kWhite);
    const auto dip = [&can, &pail](float t) {
        // Rises during the first quarter, stays up, and sinks in the last. At t 0.125 it is
        // halfway, at -0.725; from 0.25 to 0.75 it holds -0.5. The pail is 0.42 deep, so a target
        // 0.8 below the can then lies inside it.
        const float raised = glm::smoothstep(0.f, 0.25f, std::min(t, 1 - t));
        pail.transform().SetLocalPosition(kUp * Lerp(-0.95f, -0.5f, raised));
        // Hiding at the end lets the next showing enable the can again, which is what plays the
        // clip.
        if (t >= 1) Hide(&can);
    };
    auto& clips = can.AddComponent<Animation>();
    clips.AddClip("catch", {1, dip});
    clips.playOnEnable = "catch";
    return can;
}

}  // namespace

void BuildHandTools(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    // Hung from the camera, so the tools follow the view without code of their own.
    GameObject& hands = Node("HandTools", &ui.FpsCam->gameObject());
    auto& tools = GameObject::Create("ToolHandler").AddComponent<ToolHandler>();
    tools.broomHandler = &BuildBroom(hands, *ui.BroomButton);
    tools.sprayHandler = &BuildSpray(hands, *ui.SprayButton);
    tools.wrenchHandler = &BuildWrench(hands, ui);
    tools.ToolsPanel = &BuildToolsPanel(ui, tools);

    PlayerManager& player = hospital.player;
    player.GarbageCan = &BuildGarbageCan(hands);
    // The throw button joins the drop button in its tray, and stays hidden until a package can be
    // thrown away.
    GameObject& tray = *ui.DropButton->gameObject().parent();
    player.ThrowButton =
        &SilentButton("ThrowButton", tray, {}, "Throw away", kRed, [&player] { player.DisposePackage(); });
    Hide(player.ThrowButton);
    // Comes last, after the tools and the pail have been added to the hands.
    DrawOverTheWorld(hands);
}

}  // namespace game

/*
 * Builds the reception desk, the queue in front of it and the screen used at the register.
 * BuildReception creates the desk, attaches a CashCounterManager, gives it two cameras and
 * connects the zoom buttons and the angry patient event. BuildRegisterView then hangs the popup,
 * waiting screen and room buttons below the counter camera, so that camera must exist first. The
 * buttons report back to the manager or the gym through callbacks. The zoom buttons in hospital.ui
 * have to be built beforehand, as they are used directly.
 */
#include "engine/ui/Canvas.h"
#include "game/core/CashCounterManager.h"
#include "game/core/RoomPurchase.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Widgets.h"

namespace game {
namespace {

using namespace palette;

// The desk's parts, sign, queue and cameras are all placed relative to this point, so moving it
// moves the whole reception. The first patient stands at z -1.45.
const Vec3 kCounterAt{0, 0, -2.4f};
// From the counter's middle to the first patient in the queue, which runs on along +z.
constexpr float kQueueStart = 0.95f;

GameObject& BuildCounter(Hospital& hospital) {
    MeshBuilder mesh;
    mesh.RoundedBox({0, 0.5f, 0}, {3.2f, 0.95f, 0.7f}, 0.1f, kPaper).Box({0, 0.04f, 0}, {3, 0.08f, 0.6f}, kSlate);
    mesh.RoundedBox({0, 1, 0}, {3.4f, 0.07f, 0.88f}, 0.03f, kWood)
        .RoundedBox({0, 0.55f, 0.34f}, {2.8f, 0.5f, 0.06f}, 0.025f, kTeal);
    mesh.Box({0.45f, 1.045f, 0.1f}, {0.24f, 0.015f, 0.32f}, kPaper)
        .Ellipsoid({1.25f, 1.05f, 0.2f}, {0.06f, 0.05f, 0.06f}, kAmber);
    // From here until the empty At call, pieces are placed in a frame on the desk top, turned by
    // 25 degrees. That includes the screen and keyboard in the next statement.
    mesh.At({-1.05f, 1.03f, 0}, {0, -25, 0})
        .Box({0, 0.1f, 0.04f}, {0.05f, 0.2f, 0.04f}, kSlate)
        .RoundedBox({0, 0.3f, 0}, {0.56f, 0.36f, 0.04f}, 0.015f, kInk);
    mesh.Box({0, 0.3f, -0.02f}, {0.5f, 0.3f, 0.006f}, Rgb(0x9FE3F0))
        .Box({0, 0.012f, -0.24f}, {0.42f, 0.02f, 0.14f}, kSlate);
    // Back to the counter's own frame; without this the rods and queue marks would be drawn
    // shifted and turned.
    mesh.At();
    // The rods start at 2.9, slightly inside the hanging sign, whose top edge is at 2.95, so no
    // gap shows.
    for (const float x : {-1.1f, 1.1f}) mesh.Cylinder({x, 2.9f, 0}, {x, kCeilingHeight, 0}, 0.012f, kSteel);
    GameObject& counter = Prop("CashCounter", hospital.site, mesh, kCounterAt);

    Obstacle(counter, {0, 0.5f, 0}, {3.2f, 1, 0.7f});
    // Taller than the desk, so that it is found without looking far down.
    MakeInteractable(counter, "CashCounter", Shape::Box({3.2f, 1.55f, 0.7f}, {0, 0.775f, 0}));
    FloorShadow(counter, {}, {4.8f, 1.9f});
    Lettering(counter, "✚ Welcome", {0, 0.55f, 0.375f}, 0, 0.3f, kWhite);
    TwoSidedSign(counter, "RECEPTION", {0, 2.72f, 0}, {2.6f, 0.46f}, kTeal);

    // Ten marks, one unit apart, from 0.95 to 9.95 in front of the counter. The float count is
    // exact, as these are small whole numbers.
    for (float place = 0; place < 10; ++place)
        mesh.Cylinder({0, 0, kQueueStart + place}, {0, 0.006f, kQueueStart + place}, 0.3f, kMint);
    Prop("QueueMarks", counter, mesh);
    // Turned by 180 degrees, so that the head of the queue faces the desk while the queue itself
    // extends along +z.
    hospital.gym.CashCounterQueue = Point("CashCounterQueue", counter, kForward * kQueueStart, 180);
    return counter;
}

// Both cameras get the same place behind the desk and the same angle, so switching to the one with
// the narrower field of view looks like zooming in. They start hidden.
GameObject* AddCamera(const char* name, GameObject& counter, float fieldOfView, int depth) {
    GameObject& object = *Hidden(Node(name, &counter, {0.75f, 1.75f, -1.15f}, {11, -14, 0}));
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.depth = depth;
    return &object;
}

void BuildRegisterView(Hospital& hospital, CashCounterManager& counter) {
    // Below the camera, so the whole view comes and goes with it.
    GameObject& view = GameObject::Create("RegisterView", counter.CounterCamera);
    view.AddComponent<Canvas>();

    counter.PopUpMessage = Hidden(Card("PopUpMessage", view, {kMiddle, {260, 100}, {420, 170}}, Rgb(0xFFFFFF, 0.96f)));
    counter.popUpText = &Label("popUpText", *counter.PopUpMessage, {kTop, {0, -12}, {380, 96}}, "", 22, kInk);
    GameObject& tag = Card("RoomTag", *counter.PopUpMessage, {kBottom, {0, 14}, {200, 40}}, kSlate);
    counter.roomText = &Label("roomText", tag, {}, "", 20);
    counter.WaitingScreen = &Card("WaitingScreen", view, {kMiddle, {0, 60}, {420, 80}});
    counter.NextCustomerTimer =
        &Label("NextCustomerTimer", *counter.WaitingScreen, {}, "", 24).gameObject().AddComponent<LocalizedText>();
    counter.SkipWaitButton =
        &PushButton("SkipCustomerWait", *counter.WaitingScreen, {kBottom, {0, -68}, {300, 56}}, "Call the next patient",
                    kGreen, [&gym = hospital.gym] { gym.SkipCustomerWait(); });
    hospital.gym.Message = &Label("Message", view, {kBottom, {0, 170}, {900, 40}}, "", 26);
    hospital.gym.Message->shadow = true;

    // Right of the column of room cards, and of the finger that points at the last one's price.
    GameObject& desk = Card("RoomChoice", view, {kBottom, {70, 24}, {720, 132}});
    Label("Caption", desk, {kTop, {0, -8}, {720, 30}}, "Send the patient to", 18, kMint);
    // The enum's value serves as the answer and as the column: 1 lands in the middle, 0 and 2 lie
    // 232 to either side, which leaves 12 between buttons 220 wide. Renumbering RoomType would
    // shift the buttons.
    for (const RoomType type : {RoomType::Clinic, RoomType::Surgery, RoomType::Psychiatrist}) {
        const int answer = static_cast<int>(type);
        // Silent: a wrong answer is ignored while an effect plays, and a click would be one.
        SilentButton(ToString(type) + "Button", desk, {kBottom, {static_cast<float>(answer - 1) * 232, 14}, {220, 74}},
                     ToString(type), ColorOf(type), [&counter, answer] { counter.SelectSubsciption(answer); });
    }
    // Added after the buttons and made a raycast target, so that it can catch presses meant for
    // them while it is active. The manager gets the object in order to switch it.
    Image& blocker = Picture("TouchProtection", desk, {}, sprites::Panel(), {0, 0, 0, 0.35f});
    blocker.raycastTarget = true;
    counter.TouchProtection = &blocker.gameObject();
    BuildRoomCards(hospital, view);
}

}  // namespace

void BuildReception(Hospital& hospital) {
    GameObject& object = BuildCounter(hospital);
    auto& counter = object.AddComponent<CashCounterManager>();
    // BuildRoom is what adds to roomCards, so the rooms have to be built before the reception.
    counter.membershipButtons = hospital.roomCards;
    counter.CounterCamera = AddCamera("CounterCamera", object, 55, 1);
    counter.ZoomedCamera = AddCamera("ZoomedCamera", object, 35, 2);
    hospital.ui.ZoomButton->onClick.AddPersistent([&counter] { counter.Zoom(true); });
    hospital.ui.UnZoomButton->onClick.AddPersistent([&counter] { counter.Zoom(false); });
    counter.patientAngered.AddPersistent([&ui = hospital.ui] { ui.CustomerUnSatisfied(); });
    BuildRegisterView(hospital, counter);
}

}  // namespace game

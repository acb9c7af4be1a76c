#include "engine/ui/ScrollView.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Widgets.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

/// The banner's frame, and the instruction cards' top under it: the banner overshoots as it slides in, and its arrow
/// points at it from the right, both clear of the cards.
const Spot kBannerFrame{kTopLeft, {16, -256}, {470, 84}};
constexpr float kCardTop = -356;

/// A hand beside a widget that points the way `points` goes, nodding that way.
GameObject* Finger(const char* name, GameObject& target, Vec2 anchor, Vec2 offset, const char* glyph, Vec2 points) {
    Image& glow = Picture(name, target, {anchor, offset, Vec2(70)}, sprites::Disc(), Rgb(0xFFF3C4, 0.55f));
    Text& hand = Label("Hand", glow.gameObject(), {}, glyph, 58, kAmber);
    hand.shadow = true;
    RectTransform& place = *glow.gameObject().GetComponent<RectTransform>();
    const Vec2 rest = place.anchoredPosition, nod = points * 12.f;
    tween::Value(hand, 0, 1, 0.45f, [&place, rest, nod](float t) { place.anchoredPosition = rest + nod * t; })
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo);
    return Hidden(glow.gameObject());
}

GameObject* Above(const char* name, GameObject& target) {
    return Finger(name, target, kTop, {0, 76}, "☟", {0, -1});
}

/// A hand that, once moved onto a row of a tablet list, taps the row's picture: it stays clear of the row's words,
/// and of the rows after it, which are drawn over whatever sticks out.
GameObject* OnRowIcon(const char* name, GameObject& screen) {
    return Finger(name, screen, kMidLeft, {13, -6}, "☝", {0, 1});
}

/// An instruction card that leaves the screen around it free to touch.
GameObject* Instruction(const char* name, GameObject& lesson, const char* term) {
    GameObject& card = Card(name, lesson, {kTop, {150, kCardTop}, {600, 96}}, Rgb(0x14262F, 0.85f));
    Label("Text", card, {kMiddle, {0, 0}, {560, 84}}, term, 21);
    return Hidden(card);
}

void BuildBanner(TutorialManager& tutorial, UIManager& ui, GameObject& lesson) {
    // The frame stays put while the banner slides in and out of it: in the play view below the festive button, beside
    // a counter under the cash and its change and above the patient's words, and over the tablet where the hospital's
    // name and level were.
    tutorial.playDock = {kBannerFrame.anchor, kBannerFrame.offset};
    tutorial.counterDock = {kTopRight, {-16, -118}};
    tutorial.tabletDock = {kTopLeft, {16, -14}};
    tutorial.underTabletDock = &ui.gymNameText->transform().parent()->gameObject();
    GameObject& frame = Widget("ObjectiveFrame", lesson, kBannerFrame);
    // Three lines: the first banner that needs the player close by says so.
    GameObject& banner = Card("Objective", frame, {kMiddle, {}, {470, 84}}, kTeal);
    tutorial.objective = Hidden(banner);
    Text& text = Localized(Label("objText", banner, {kMiddle, {0, 0}, {446, 78}}, "", 19));
    text.bold = true;
    tutorial.objText = &text;
    tutorial.ObjTextLoc = text.gameObject().GetComponent<LocalizedText>();
    tutorial.objTick = Hidden(Label("objTick", banner, {}, "✔", 40).gameObject());
    tutorial.objArrow = Finger("objArrow", banner, kMidRight, {80, 0}, "☜", {-1, 0});

    // Three lines above the button.
    GameObject& welcome = Card("ObjectiveTutorial", lesson, {kTop, {150, kCardTop}, {600, 176}}, Rgb(0x14262F, 0.9f));
    tutorial.ObjectiveTutorial = Hidden(welcome);
    Label("Text", welcome, {kTop, {0, -10}, {560, 96}}, "tutorial objective", 21);
    tutorial.SkipBtn = &PushButton("SkipBtn", welcome, {kBottom, {0, 12}, {200, 50}}, "Got it", kGreen);
}

}  // namespace

void BuildTutorialHints(Hospital& hospital) {
    TutorialManager& tutorial = hospital.tutorial;
    UIManager& ui = hospital.ui;
    TabletHandler& tablet = hospital.tablet;
    // Over the panels that a step opens, such as the naming panel; it waits behind a report or the pause panel.
    GameObject& lesson = Widget("Lesson", *ui.MainCanvas);
    tutorial.lesson = &lesson;

    tutorial.CamBlock = Hidden(*ui.PlayerCanvas->FindChild("CamBlock"));
    BuildBanner(tutorial, ui, lesson);
    tutorial.CamTutorial = Instruction("CamTutorial", lesson, "tutorial look");
    tutorial.MoveTutorial = Instruction("MoveTutorial", lesson, "tutorial walk");

    tutorial.cameraLook = hospital.player.cameraLook;
    tutorial.Joystick = ui.WalkingControls->FindChild("Joystick");
    tutorial.SprintButton = ui.WalkingControls->FindChild("SprintButton");
    tutorial.buttonsTodisable = {ui.ToolsButton, ui.ChristmasButton->GetComponent<Button>(),
                                 ui.EndDayBtn->GetComponent<Button>()};

    tutorial.interactFinger = Above("interactFinger", ui.interactButton->gameObject());
    tutorial.closeCounterFinger = Above("closeCounterFinger", ui.LeaveCounter->gameObject());
    tutorial.PurchaseFinger = Above("PurchaseFinger", ui.PurchaseBtn->gameObject());
    GameObject& clinicAnswer = *hospital.site.FindChild(ToString(RoomType::Clinic) + "Button");
    tutorial.membershipFinger = Above("membershipFinger", clinicAnswer);
    tutorial.TabFinger = Finger("TabFinger", ui.TabletButton->gameObject(), kMidLeft, {-76, 0}, "☞", {1, 0});

    tutorial.StoreButton = tablet.HeaderButtons.at(TabletHandler::kMachines);
    tutorial.LicenseButton = tablet.HeaderButtons.at(TabletHandler::kLicences);
    tutorial.otherButtons = tablet.HeaderButtons;
    tutorial.cross1 = tablet.closeButton;
    tutorial.StoreScroll = tablet.Screens.at(TabletHandler::kMachines)->GetComponentInChildren<ScrollView>();
    tutorial.LicenseScroll = tablet.Screens.at(TabletHandler::kLicences)->GetComponentInChildren<ScrollView>();
    tutorial.LicenseFinger =
        Finger("LicenseFinger", tutorial.LicenseButton->gameObject(), kBottom, {0, -76}, "☝", {0, 1});
    // These two move onto the first row of their list once it is there.
    tutorial.itemFinger = OnRowIcon("itemFinger", *tablet.Screens.at(TabletHandler::kMachines));
    tutorial.LicenseItemFinger = OnRowIcon("LicenseItemFinger", *tablet.Screens.at(TabletHandler::kLicences));
}

}  // namespace game

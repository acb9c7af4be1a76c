/*
 * Builds the on-screen display and stores its widgets in the fields of UIManager and of other
 * managers, which can then fill and show them. BuildHud creates the main canvas, the player canvas
 * inside it and the walking controls inside that; the helpers hang their widgets on these, so the
 * three must come first. What is built later lies over what was built earlier, which makes the
 * order of the calls matter.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Widgets.h"
#include "game/treatments/FeverControls.h"
#include "game/treatments/ToolTip.h"
#include "game/ui/FadeAway.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

constexpr float kToastSeconds = 1.8f;

// Shared by the cash change and the notification, which therefore stay for the same time. Hidden
// at first, so nothing shows before there is news.
void FadesAway(GameObject& widget) {
    widget.AddComponent<CanvasGroup>();
    widget.AddComponent<FadeAway>(kToastSeconds);
    Hide(&widget);
}

void BuildStatus(Hospital& hospital, GameObject& canvas) {
    UIManager& ui = hospital.ui;
    GameObject& identity = Card("Identity", canvas, {kTopLeft, {16, -16}, {300, 80}});
    ui.gymLogoImg = &Picture("Logo", identity, {kMidLeft, {10, 0}, Vec2(60)}, nullptr);
    ui.gymNameText = &Label("gymNameText", identity, {kTopLeft, {80, -8}, {210, 24}}, "", 18, kWhite, Align::Left);
    // A long name shrinks to stay within its 210 units.
    ui.gymNameText->shrinkToFit = true;
    hospital.levels.LevelText =
        &Label("LevelLine", identity, {kTopLeft, {80, -32}, {110, 20}}, "Level {}", 15, kMint, Align::Left);
    // The stored level from the first frame. The manager writes the points as it starts, and fills the bar in a moment.
    hospital.levels.LevelText->gameObject().GetComponent<LocalizedText>()->args = {
        // Levels are stored from 0 and shown from 1, so a stored 0 reads "Level 1".
        std::to_string(LevelUpManager::Level + 1)};
    hospital.levels.XpText =
        &Label("XpText", identity, {kTopRight, {-12, -32}, {120, 20}}, "", 14, kWhite, Align::Right);
    hospital.levels.LevelBar = &Bar("LevelBar", identity, {kBottomLeft, {80, 12}, {208, 12}}, kAmber);
    ui.DoubleXPBadge = Hidden(Card("DoubleXPBadge", identity, {kBottomLeft, {11, -4}, {58, 20}}, kViolet));
    Label("Caption", *ui.DoubleXPBadge, {}, "2x XP", 13);

    GameObject& meters = *(ui.HygieneMeter = &Card("HygieneMeter", canvas, {kTopLeft, {16, -104}, {210, 64}}));
    Label("Caption", meters, {kTopLeft, {12, -6}, {50, 24}}, "Mess", 13, kWhite, Align::Left);
    ui.GarbageFill = &Bar("Garbage", meters, {kTopLeft, {68, -13}, {130, 11}}, kRed);
    // Ordered from the red face at -1 to the green one at 1; the picture starts with the first.
    ui.emojis = {sprites::Face(-1, Rgb(0xF58A6B)), sprites::Face(0, Rgb(0xF7D154)), sprites::Face(1, Rgb(0x6FD98F))};
    ui.Emoji = &Picture("Emoji", meters, {kBottomLeft, {18, 8}, Vec2(24)}, ui.emojis[0]);
    // A slider that only displays: the bar serves as its fill, and it does not take input.
    Image& satisfaction = Bar("Satisfaction", meters, {kBottomLeft, {68, 14}, {130, 11}}, kGreen);
    ui.SatisfySlider = &satisfaction.gameObject().AddComponent<Slider>();
    ui.SatisfySlider->fill = &satisfaction;
    ui.SatisfySlider->interactable = false;
    hospital.patients.patientThanked.AddPersistent([&ui] { ui.CustomerSatisfied(); });

    // The clock fills one of two docks; over the operating table it moves to the second, clear of the face.
    GameObject& home = Widget("ClockHome", canvas, {kTop, {0, -16}, {190, 64}});
    // Starts at 84, below the cash bar, which ends at 16 + 56 = 72.
    Widget("ClockAside", canvas, {kTopRight, {-89, -84}, {190, 64}});
    GameObject& clock = Card("Clock", home, {});
    ui.clockText = &Label("clockText", clock, {kTop, {0, -5}, {190, 32}}, "", 26);
    ui.dayText = &Label("dayText", clock, {kBottom, {0, 6}, {190, 20}}, "", 15, kMint);
    ui.customerTimingText = &Label("customerTimingText", canvas, {kTop, {0, -86}, {420, 24}}, "", 16);
    ui.customerTimingText->shadow = true;

    GameObject& cash = Card("CashBar", canvas, {kTopRight, {-84, -16}, {200, 56}});
    Label("Caption", Picture("Coin", cash, {kMidLeft, {9, 0}, Vec2(40)}, sprites::Disc(), kAmber).gameObject(), {}, "$",
          24);
    ui.CashBarText = &Label("CashBarText", cash, {kMidRight, {-16, 0}, {140, 40}}, "", 25, kWhite, Align::Right);
    // Midway between the cash bar and the top of the open tablet, where a purchase's change shows too.
    ui.CashTransectionText =
        &Label("CashTransectionText", canvas, {kTopRight, {-100, -73}, {180, 34}}, "", 28, kWhite, Align::Right);
    ui.CashTransectionText->shadow = true;
    FadesAway(ui.CashTransectionText->gameObject());
    // Its left edge, 16 + 56 = 72 from the corner, leaves 12 to the cash bar at 84.
    ui.pauseButton = &PushButton("pauseButton", canvas, {kTopRight, {-16, -16}, Vec2(56)}, "II", kGlass, [&ui] {
                          ui.PauseGame();
                      }).gameObject();
}

void BuildActionButtons(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    GameObject& tray = Widget("Actions", *ui.PlayerCanvas, {kBottomRight, {-130, 60}, {400, 80}});
    auto& grid = tray.AddComponent<GridLayout>();
    grid.cellSize = {196, 76};
    grid.spacing = Vec2(10);
    grid.columns = 2;
    // Filled from the bottom right, two to a row, so a further button goes to the left and then
    // above.
    grid.startCorner = kBottomRight;
    // Makes a hidden button in the tray. Each gets an EventTrigger besides its click, as several
    // are held down, and the press and the release have to be told apart.
    const auto add = [&](const char* name, const char* caption, Color color) {
        Button& button = SilentButton(name, tray, {}, caption, color);
        button.gameObject().AddComponent<EventTrigger>();
        Hide(&button);
        return &button;
    };

    // These belong to whatever the player is looking at, and vanish with it.
    const struct {
        // A reference to the UIManager's own field, so that the loop below fills the field itself
        // through the table.
        Ref<Button>& field;
        const char *name, *caption;
        Color color;
    } aimed[] = {{ui.interactButton, "interactButton", "☞ Use", kTeal},
                 {ui.procedureButton, "procedureButton", "✚ Treat", kTeal},
                 {ui.sitButton, "sitButton", "Sit", kTeal},
                 {ui.PickupButton, "PickupButton", "Pick up", kTeal},
                 {ui.PlaceButton, "PlaceButton", "Place", kTeal},
                 {ui.GarbageButton, "GarbageButton", "♻ Bin it", kGreen},
                 {ui.tabletButton, "tabletButton", "✚ Medicine", kGreen},
                 {ui.defibrilationButton, "defibrilationButton", "⚡ Shock", kRed},
                 {ui.hammerButton, "hammerButton", "⚒ Hammer\nhold, let go", kAmber},
                 {ui.SprayDisinfectButton, "SprayDisinfectButton", "Disinfect\nhold", kBlue},
                 {ui.stitchesButton, "stitchesButton", "✂ Stitch\nhold", kViolet},
                 {ui.bandageButton, "bandageButton", "✚ Bandage", kGreen},
                 {ui.retractorButton, "retractorButton", "Retractor", kBlue},
                 {ui.knifeButton, "knifeButton", "Cut\nhold", kRed},
                 {ui.StitchBrain, "StitchBrain", "✂ Stitch\nhold", kViolet},
                 {ui.StitchHeart, "StitchHeart", "✂ Stitch\nhold", kViolet},
                 {ui.boneSawButton, "boneSawButton", "Saw\nhold", kAmber},
                 {ui.boneSawButtonTransplant, "boneSawButtonTransplant", "Saw\nhold", kAmber},
                 {ui.RepairButton, "RepairButton", "⚒ Repair\nhold", kAmber},
                 {ui.BroomButton, "BroomButton", "Sweep\nhold", kAmber},
                 {ui.SprayButton, "SprayButton", "Spray\nhold", kBlue}};
    // AllActionButtons gets just these here. Drop, Operate, Step back and the thermometer are made
    // apart and stay out of it, so code that goes through the list does not touch them.
    for (const auto& entry : aimed)
        ui.AllActionButtons.push_back(entry.field = add(entry.name, entry.caption, entry.color));
    ui.DropButton = add("DropButton", "Drop", kSlate);
    ui.enterSurgeryButton = add("enterSurgeryButton", "Operate", kGreen);
    // Far from the tools, where one tap too many cannot undo a surgery.
    ui.exitButton =
        &SilentButton("exitButton", *ui.PlayerCanvas, {kBottomLeft, {24, 60}, {170, 76}}, "Step back", kSlate);
    Hide(ui.exitButton);

    auto& fever = ui.gameObject().AddComponent<FeverControls>();
    fever.thermometerButton = add("thermometerButton", "Thermometer", kBlue);
    fever.thermometerButton->onClick.AddPersistent([&fever] { fever.UseThermometer(); });
    // Needs the loop above, which assigns `tabletButton`. That button gives the medicine;
    // `TabletButton`, with a capital, belongs to the tablet.
    ui.tabletButton->onClick.AddPersistent([&fever] { fever.GiveMedicine(); });
}

void BuildSideButtons(UIManager& ui, GameObject& canvas) {
    // Like Hidden, but gives back the button rather than its object.
    const auto hidden = [](Button& button) {
        Hide(&button);
        return &button;
    };
    GameObject& controls = *ui.WalkingControls;
    // This button and the next two stand 66 apart with a height of 56, which leaves gaps of 10. On
    // the walking controls they come and go with them.
    ui.EndDayBtn = Hidden(
        PushButton("EndDayBtn", controls, {kTopRight, {-16, -120}, {170, 56}}, "☾ End day", kViolet).gameObject());
    ui.TabletButton = &PushButton("TabletButton", controls, {kTopRight, {-16, -186}, {120, 56}}, "Tablet", kGlass);
    ui.ToolsButton = &PushButton("ToolsButton", controls, {kTopRight, {-16, -252}, {120, 56}}, "Tools", kGlass);
    // A red dot on the tablet button's corner; as its child it moves and hides with it.
    ui.UnPaidBill = Hidden(
        Picture("UnPaidBill", ui.TabletButton->gameObject(), {kTopRight, {4, 4}, Vec2(18)}, sprites::Disc(), kRed)
            .gameObject());
    const Button& festive = PushButton("ChristmasButton", controls, {kTopLeft, {22, -186}, Vec2(48)}, "❄", kRed,
                                       [&ui] { ui.SetChristmasPanel(true); });
    ui.ChristmasButton = &festive.gameObject();
    // The ring is 76 wide around a button of 48, so it reaches 14 beyond it on each side.
    ui.ChristmasButtonShine =
        &Picture("ChristmasButtonShine", *ui.ChristmasButton, {kMiddle, {}, Vec2(76)}, sprites::Ring(), kAmber)
             .gameObject();

    // From here on the buttons hang from the main canvas, so hiding the walking controls does not
    // hide them.
    ui.LeaveCounter = hidden(PushButton("LeaveCounter", canvas, {kBottomRight, {-24, 24}, {160, 64}}, "✖ Leave", kRed));
    // On the shop's stock panel, which reaches under them.
    ui.LeaveShopCounter =
        hidden(PushButton("LeaveShopCounter", canvas, {kBottomRight, {-32, 36}, {160, 60}}, "✖ Leave", kRed));
    // 36 + 60 = 96 is the top of the button below, so 108 leaves a gap of 12.
    ui.DiscardCustomer =
        hidden(PushButton("DiscardCustomer", canvas, {kBottomRight, {-32, 108}, {160, 60}}, "Send away", kSlate));
    // Nobody comes to the shop counter yet, so there is never anyone to send away.
    ui.DiscardCustomer->interactable = false;
    ui.ZoomButton = hidden(PushButton("ZoomButton", canvas, {kMidRight, {-24, 0}, Vec2(56)}, "+", kGlass));
    // In the same place as ZoomButton, so just one of the two may be shown at a time.
    ui.UnZoomButton = hidden(PushButton("UnZoomButton", canvas, {kMidRight, {-24, 0}, Vec2(56)}, "−", kGlass));
}

/// Built before the tablet and the dialogs, which cover it: news of the day waits for the play view.
void BuildToast(UIManager& ui, GameObject& canvas) {
    GameObject& toast = Card("Notification", canvas, {kTop, {0, -124}, {380, 60}}, kTeal);
    ui.NotificationText = &Label("NotificationText", toast, {}, "", 28);
    FadesAway(toast);
}

// The toast ends at 124 + 60 = 184, the cash error runs from 194 to 248 and the other error starts
// at 254, so they can show together without covering one another.
void BuildMessages(Hospital& hospital, GameObject& canvas) {
    UIManager& ui = hospital.ui;
    ui.NotEnoughCashError = Hidden(Card("NotEnoughCashError", canvas, {kTop, {0, -194}, {340, 54}}, kRed));
    Label("Caption", *ui.NotEnoughCashError, {}, "Not enough cash!", 24);
    GameObject& error = *Hidden(Card("Error", canvas, {kTop, {0, -254}, {440, 54}}, kRed));
    // The card is kept in no field, so it has to be reached as the parent of this text.
    ui.ErrorText = &Label("ErrorText", error, {}, "", 24);

    GameObject& tip = *Hidden(Card("ToolTip", canvas, {kBottom, {-40, 24}, {480, 52}}));
    hospital.patients.toolTip = &tip.AddComponent<ToolTip>();
    hospital.patients.toolTip->dialogueText =
        &Label("ToolTipText", tip, {kMiddle, {}, {450, 52}}, "", 19, kWhite, Align::Left);
}

}  // namespace

void BuildHud(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    GameObject& canvas = *(ui.MainCanvas = &GameObject::Create("MainCanvas"));
    canvas.AddComponent<Canvas>().sortingOrder = 1;
    ui.PlayerCanvas = &Widget("PlayerCanvas", canvas);
    // Under every control: while the tutorial turns the camera, drags on the free screen must not turn it back.
    Picture("CamBlock", *ui.PlayerCanvas, {}, nullptr, Color(0)).raycastTarget = true;
    // A layer of its own for what belongs to walking, so that it can be hidden without the action
    // buttons beside it.
    ui.WalkingControls = &Widget("WalkingControls", *ui.PlayerCanvas);
    GameObject& crosshair =
        Picture("Crosshair", *ui.WalkingControls, {kMiddle, {}, Vec2(10)}, sprites::Disc(), {0, 0, 0, 0.45f})
            .gameObject();
    // A dot of 6 on the dark disc of 10 leaves a rim of 2, which sets it off from a bright
    // background.
    Picture("Dot", crosshair, {kMiddle, {}, Vec2(6)}, sprites::Disc());

    BuildStatus(hospital, canvas);
    BuildActionButtons(hospital);
    BuildSideButtons(ui, canvas);
    BuildToast(ui, canvas);
    BuildTablet(hospital);
    // Built last, so that "Not enough cash!" lies over the open tablet, where purchases are made.
    BuildMessages(hospital, canvas);
}

}  // namespace game

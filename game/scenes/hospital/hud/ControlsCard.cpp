/*
 * Adds a card with settings beside the pause panel: a joystick choice, help on sprinting, a player
 * reset and a button that restores defaults. BuildControlsCard shifts the pause panel to make
 * room, so that panel must exist, as must the sliders, whose pointers are read here. Each default
 * is an event in the Setting's Default_Values that drives the same control the player uses.
 */
#include "game/player/JoystickFp.h"
#include "game/player/Setting.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/DropDown.h"

namespace game {
namespace {

using namespace palette;

constexpr float kWidth = 280;
constexpr float kCardGap = 16;
const Vec2 kButtonSize{232, 48};

DropDownManager& AddJoystickChoice(GameObject& card, JoystickFp& joystick) {
    static Stored<int> chosen{"JoystickMode", 0, {0, static_cast<int>(JoystickFp::JoystickMode::Dynamic)}};
    Label("Caption", card, {kTop, {0, -84}, {kButtonSize.x, 40}}, "Joystick", 20, kMint, Text::Align::Left);
    DropDownManager& choice =
        DropDown("JoystickMode", card, {kTop, {0, -128}, kButtonSize}, {"Fixed", "Relative", "Floating", "Following"});
    // Each handler copies its own number, 0 to 3, before the count goes up. These numbers are
    // stored and passed to SetMode, so reordering the labels would change what a stored choice
    // means.
    for (int mode = 0; Event<> & option : choice.OnChangedValue) {
        option.AddPersistent([&joystick, mode = mode++] {
            chosen = mode;
            joystick.SetMode(mode);
        });
    }
    // Stands between the two loops, so that restoring the choice does not yet call
    // OnChangeSettings.
    choice.HandleInput(chosen);
    // The joystick applies the stored mode itself, once it has noted where its base rests.
    for (Event<>& option : choice.OnChangedValue) option.AddPersistent([&joystick] { joystick.OnChangeSettings(); });
    return choice;
}

/// Tells how to sprint. Built after the pause panel, so that it shows over it.
void AddSprintPanel(UIManager& ui, GameObject& card) {
    GameObject& panel = Dialog("SprintPanel", *ui.MainCanvas, "Sprinting", {460, 270});
    Label("Text", BodyOf(panel), {kTop, {0, -80}, {400, 96}},
          "Hold Sprint, or Shift, to run. Without a direction you run straight ahead.", 20);
    PushButton("CloseSprintAdPanel", BodyOf(panel), {kBottom, {0, 22}, {240, 58}}, "Close", kSlate,
               [&ui] { ui.CloseSprintAdPanel(); });
    ui.SprintPanel = &panel;
    ui.offButtons.emplace_back(&panel);
    // Stacked 60 apart with the two buttons at 34 and 94, which leaves gaps of 12.
    PushButton("ShowSprintAdPanel", card, {kBottom, {0, 154}, kButtonSize}, "Sprinting", kSlate,
               [&ui] { ui.ShowSprintAdPanel(); });
}

}  // namespace

void BuildControlsCard(Hospital& hospital, JoystickFp& joystick) {
    UIManager& ui = hospital.ui;
    GameObject& body = BodyOf(*ui.PausePanel);
    auto& bodyRect = *body.GetComponent<RectTransform>();
    // Half of 280 + 16, so 148 to the left: panel and card together stay centred where the panel
    // was.
    bodyRect.anchoredPosition.x -= (kWidth + kCardGap) / 2;
    const Spot beside{kMidRight, {kWidth + kCardGap, 0}, {kWidth, bodyRect.sizeDelta.y}};
    GameObject& card = TitledCard("ControlsCard", body, beside, "Controls");

    auto& settings = card.AddComponent<Setting>();
    PushButton("DefaultSettings", card, {kBottom, {0, 94}, kButtonSize}, "Default settings", kSlate,
               [&settings] { settings.Default(); });
    PushButton("PlayerReset", card, {kBottom, {0, 34}, kButtonSize}, "Reset player", kSlate,
               [&gym = hospital.gym] { gym.PlayerReset(); });
    AddSprintPanel(ui, card);

    const DropDownManager& joystickChoice = AddJoystickChoice(card, joystick);
    settings.Default_Values.emplace_back().AddPersistent([&joystickChoice] { joystickChoice.HandleInput(0); });
    const std::pair<Slider*, float> defaults[] = {{hospital.sfx.MusicSlider, 0.4f},
                                                  {hospital.sfx.SoundSlider, 1},
                                                  {ui.CamSensSlider, 15},
                                                  {ui.ShadowsSlider, 0},
                                                  {ui.FrameRateSlider, 2}};
    // The events copy `entry`, since the array is gone by the time they run.
    for (const auto& entry : defaults)
        settings.Default_Values.emplace_back().AddPersistent([entry] { entry.first->SetValue(entry.second); });
}

}  // namespace game

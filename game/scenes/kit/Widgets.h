#pragma once

#include "engine/ui/EventTrigger.h"
#include "engine/ui/Slider.h"
#include "game/scenes/kit/Kit.h"
#include "game/scenes/kit/Sprites.h"

// What the scene builders make the display from. Sizes are canvas units on a screen of 1280 by 720.
namespace game {

inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kMidLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kMidRight{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
/// A slider's knob, which overhangs each end of its row by half.
inline constexpr float kKnobSize = 28;
/// The see-through backing of everything drawn over the world.
inline const Color kGlass = Rgb(0x14262F, 0.72f);

/// A widget's place: its own corner or edge `anchor` sits `offset` from the same one of its parent.
struct Spot {
    Vec2 anchor = kMiddle;
    Vec2 offset{0};
    /// Zero fills the parent.
    Vec2 size{0};
};

GameObject& Widget(std::string name, GameObject& parent, Spot spot = {});
Image& Picture(std::string name, GameObject& parent, Spot spot, Sprite sprite, Color color = kWhite);
/// A rounded panel.
GameObject& Card(std::string name, GameObject& parent, Spot spot, Color color = kGlass);
/// A label whose `text`, if any, is a term of the localisation table (or a sign that needs none).
Text& Label(std::string name, GameObject& parent, Spot spot, std::string text, float fontSize, Color color = kWhite,
            Text::Align alignment = Text::Align::Center);
/// Makes a label's text a term that shows in the chosen language, for a label built empty whose term code sets.
Text& Localized(Text& label);
/// A bar's trough; returns its fill, which starts empty.
Image& Bar(std::string name, GameObject& parent, Spot spot, Color color);
Slider& SliderBar(std::string name, GameObject& parent, Spot spot, float max, std::function<void(float)> onChanged);

/// A button whose `action`, if given, is part of the scene.
Button& SilentButton(std::string name, GameObject& parent, Spot spot, std::string caption, Color color,
                     std::function<void()> action = {});
/// The same, with a click sound.
Button& PushButton(std::string name, GameObject& parent, Spot spot, std::string caption, Color color,
                   std::function<void()> action = {});
/// Makes a button act for as long as it is held.
void OnHold(Button& button, std::function<void()> down, std::function<void()> up);
GameObject& TitledCard(std::string name, GameObject& parent, Spot spot, std::string title);
/// A hidden layer that dims the screen and takes every touch, with a titled card (its first child) in the middle.
GameObject& Dialog(std::string name, GameObject& parent, std::string title, Vec2 size);
GameObject& BodyOf(GameObject& dialog);
/// The game's links (its privacy policy and terms) in a row of buttons of `width` each, centred on `spot`;
/// `open` follows the one tapped.
void LinkRow(GameObject& parent, Spot spot, float width, float fontSize,
             const std::function<void(const std::string&)>& open);

}  // namespace game

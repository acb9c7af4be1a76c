/*
 * Makes the display's widgets, each built on a simpler one. `Widget` turns a `Spot` into a
 * `RectTransform`, `Picture` and `Label` put an image or a text on it, and bars, buttons, cards
 * and dialogs are combinations of these. A function returns the part its caller goes on to use,
 * which is not always the outermost object: `Bar` returns the fill inside its trough. Labels built
 * with a text are tied to the localisation on the way.
 */
#include "game/scenes/kit/Widgets.h"

#include "engine/platform/Assets.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/SfxManager.h"

namespace game {

GameObject& Widget(std::string name, GameObject& parent, Spot spot) {
    GameObject& widget = GameObject::Create(std::move(name), &parent);
    auto& rect = widget.AddComponent<RectTransform>();
    // Only a size of zero both ways fills the parent. A spot such as {500, 0} stays pinned to its
    // anchor, and its builder may stretch it afterwards.
    const bool fills = spot.size == Vec2(0);
    rect.anchorMin = fills ? Vec2(0) : spot.anchor;
    rect.anchorMax = fills ? Vec2(1) : spot.anchor;
    // With the pivot equal to the anchor, an offset counts from matching points: {-10, -10} at
    // `kTopRight` puts the widget's corner 10 in from the parent's.
    rect.pivot = spot.anchor;
    rect.anchoredPosition = spot.offset;
    rect.sizeDelta = spot.size;
    return widget;
}

Image& Picture(std::string name, GameObject& parent, Spot spot, Sprite sprite, Color color) {
    auto& image = Widget(std::move(name), parent, spot).AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

GameObject& Card(std::string name, GameObject& parent, Spot spot, Color color) {
    return Picture(std::move(name), parent, spot, sprites::Panel(), color).gameObject();
}

Text& Label(std::string name, GameObject& parent, Spot spot, std::string text, float fontSize, Color color,
            Text::Align alignment) {
    auto& label = Widget(std::move(name), parent, spot).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = alignment;
    label.bold = true;
    // Whatever the builders write is a term; code that writes its own text later takes the label over.
    if (!label.text.empty()) Localized(label);
    return label;
}

Text& Localized(Text& label) {
    // The text held at this moment becomes the term, so it must be set before the call. A label
    // that already has the component is left as it is.
    if (!label.gameObject().GetComponent<LocalizedText>()) label.gameObject().AddComponent<LocalizedText>(label.text);
    return label;
}

Image& Bar(std::string name, GameObject& parent, Spot spot, Color color) {
    Image& fill = Picture(name + "Fill", Card(name, parent, spot, {0, 0, 0, 0.4f}), {}, sprites::Panel(), color);
    fill.SetFillAmount(0);
    return fill;
}

Slider& SliderBar(std::string name, GameObject& parent, Spot spot, float max, std::function<void(float)> onChanged) {
    // The whole row takes the touch; the track is thinner than a finger.
    Image& row = Picture(name, parent, spot, nullptr, Color(0));
    row.raycastTarget = true;
    auto& slider = row.gameObject().AddComponent<Slider>();
    slider.maxValue = max;
    // The track copies the row's width, so the spot needs a width of its own; one that fills its
    // parent would give a track of no width.
    slider.fill = &Bar(name + "Track", row.gameObject(), {kMiddle, {}, {spot.size.x, 12}}, palette::kTeal);
    slider.handle = Picture(name + "Handle", row.gameObject(), {kMiddle, {}, Vec2(kKnobSize)}, sprites::Disc())
                        .gameObject()
                        .GetComponent<RectTransform>();
    // Attached last, so that setting up the slider cannot call it.
    slider.onValueChanged.AddPersistent(std::move(onChanged));
    return slider;
}

Button& SilentButton(std::string name, GameObject& parent, Spot spot, std::string caption, Color color,
                     std::function<void()> action) {
    Image& face = Picture(std::move(name), parent, spot, sprites::Panel(), color);
    face.raycastTarget = face.carriesChildren = true;
    face.borderSize = 16;
    Label("Caption", face.gameObject(), {}, std::move(caption), 21);
    auto& button = face.gameObject().AddComponent<Button>();
    // An empty `std::function` throws when called, so it is not attached; the caller can add
    // handlers to the returned button later.
    if (action) button.onClick.AddPersistent(std::move(action));
    return button;
}

Button& PushButton(std::string name, GameObject& parent, Spot spot, std::string caption, Color color,
                   std::function<void()> action) {
    Button& button = SilentButton(std::move(name), parent, spot, std::move(caption), color, std::move(action));
    // The manager is looked up at the click, so the button may be built before it exists. Scenes
    // without one need `SilentButton`.
    button.onClick.AddPersistent([] { SfxManager::instance->ButtonClick(); });
    return button;
}

void OnHold(Button& button, std::function<void()> down, std::function<void()> up) {
    // The button's object must already have an `EventTrigger`, since the result is used without a
    // test. `down` and `up` must both be set for the same reason.
    auto& trigger = *button.gameObject().GetComponent<EventTrigger>();
    trigger.pointerDown.AddPersistent([down = std::move(down)](const PointerEventData&) { down(); });
    trigger.pointerUp.AddPersistent([up = std::move(up)](const PointerEventData&) { up(); });
}

GameObject& TitledCard(std::string name, GameObject& parent, Spot spot, std::string title) {
    GameObject& card = Card(std::move(name), parent, spot, Rgb(0x1F3A48));
    // The header takes its width from the spot, so the card needs an explicit size. It covers the
    // top 64 units, and content has to start below that.
    Label("Title", Card("Header", card, {kTop, {}, {spot.size.x, 64}}, palette::kTeal), {}, std::move(title), 28);
    return card;
}

GameObject& Dialog(std::string name, GameObject& parent, std::string title, Vec2 size) {
    Image& dimmer = Picture(std::move(name), parent, {}, nullptr, {0, 0.03f, 0.06f, 0.55f});
    dimmer.raycastTarget = true;
    dimmer.gameObject().AddComponent<CanvasGroup>();
    TitledCard("Body", dimmer.gameObject(), {kMiddle, {}, size}, std::move(title));
    // Returns the dimming layer, not the card: showing or hiding it does so for the whole dialog,
    // while content goes into `BodyOf`.
    return *Hidden(dimmer.gameObject());
}

GameObject& BodyOf(GameObject& dialog) {
    // Relies on the card being the first child, so nothing may be put in front of it under the
    // layer.
    return dialog.transform().children().front()->gameObject();
}

void LinkRow(GameObject& parent, Spot spot, float width, float fontSize,
             const std::function<void(const std::string&)>& open) {
    Assets::Read("splash.json", [&](const nlohmann::json& data) {
        const nlohmann::json& links = data.at("links");
        constexpr float gap = 30;
        // Moves the start left by half the row, so that the buttons are centred. Three links of
        // width 200 shift by 230 * 2 / 2 = 230 and stand at -230, 0 and 230 from the spot. This
        // holds for an anchor in the middle of x.
        spot.offset.x -= (width + gap) * (static_cast<float>(links.size()) - 1) / 2;
        for (const auto& link : links) {
            const std::string caption = link.at("caption"), url = link.at("url");
            // The handler copies `open` and `url`, because both are gone by the time of a click.
            Button& button = SilentButton(caption, parent, {spot.anchor, spot.offset, {width, spot.size.y}}, caption,
                                          {1, 1, 1, 0.1f}, [open, url] { open(url); });
            // Replaces the fixed caption size that `SilentButton` sets.
            button.gameObject().GetComponentInChildren<Text>()->fontSize = fontSize;
            spot.offset.x += width + gap;
        }
    });
}

}  // namespace game

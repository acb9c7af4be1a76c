/*
 * Assembles the main menu: backdrop, sound, a column with title and buttons, the wallet, the
 * rating panel and the loading screen. The builders make the widgets and store pointers to them in
 * `MainMenu` and `RateUsScript`, which act on them later. One `click` function from `BuildSound`
 * is handed to the buttons, so it has to exist before them. Creation order also sets what lies on
 * top, which is why the column comes first and the loading screen last.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/kit/Title.h"
#include "game/scenes/menus/MenuScenes.h"
#include "game/services/RateUsScript.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SfxManager.h"

namespace game {
namespace {

using namespace palette;

/// The menu has no sound manager, only its volumes. Returns what a button does to click.
std::function<void()> BuildSound() {
    GameObject& object = GameObject::Create("MenuSound");
    auto& music = object.AddComponent<AudioSource>(LoadEffect("music"), true);
    music.playOnAwake = true;
    // Both volumes are read once, here; a later change to them does not reach these sources.
    music.SetVolume(SfxManager::musicVolume);
    auto& effects = object.AddComponent<AudioSource>();
    effects.SetVolume(SfxManager::soundVolume);
    // Copies of this function share one source by reference and hold the loaded clip by value, so
    // the source must live as long as the buttons.
    return [&effects, clip = LoadEffect("buttonClip")] { effects.PlayOneShot(clip); };
}

RateUsScript& BuildRatingPanel(GameObject& canvas, const std::function<void()>& click) {
    // The script has an object of its own, so hiding the panel does not switch the script off with
    // it.
    auto& rating = GameObject::Create("RateUsScript").AddComponent<RateUsScript>();
    rating.rateUs = &Dialog("RateUsPanel", canvas, "Enjoying Brevanor?", {540, 330});
    GameObject& body = BodyOf(*rating.rateUs);
    Label("Caption", body, {kTop, {0, -82}, {480, 30}}, "Tap a star to rate the game", 20, kMint);
    const auto button = [&](std::string name, Spot spot, const char* caption, Color color,
                            std::function<void()> action) -> GameObject& {
        // `click` is passed as the button's own action and the real one is added after it, so each
        // button here has both.
        Button& made = SilentButton(std::move(name), body, spot, caption, color, click);
        made.onClick.AddPersistent(std::move(action));
        return made.gameObject();
    };

    for (int i = 0; i < std::ssize(rating.star); ++i) {
        // Taking 2 from the index centres a row of five: star 0 is at -180, star 2 at 0 and star 4
        // at 180. Slots of 86 at steps of 90 leave 4 between them.
        const Spot spot{kMiddle, {static_cast<float>(i - 2) * 90, -4}, Vec2(86)};
        // The slot has no colour or caption of its own but still takes the touch. `i` is captured
        // by value, since the loop goes on to change it.
        GameObject& slot = button(fmt::format("Star {}", i), spot, "", Color(0), [&rating, i] { rating.FillStar(i); });
        Label("Empty", slot, {}, "★", 92, kSlate);
        // Lies over the grey star of the same size, so hiding it shows the empty one.
        rating.star[i] = &Label(fmt::format("FilledStar {}", i), slot, {}, "★", 92, kAmber).gameObject();
    }
    button("NoThanks", {kBottom, {0, 24}, {220, 56}}, "No thanks", kSlate, [&rating] { rating.NoThanks(); });
    button("CloseRateUs", {kTopRight, {-10, -10}, Vec2(44)}, "✖", kRed, [&rating] { rating.CloseRateUs(-1); });
    return rating;
}

/// A big button that stands on a darker lip.
Button& MenuButton(const char* name, GameObject& parent, Spot spot, const char* caption, Color color,
                   const std::function<void()>& click) {
    const Color lip = Lerp(color, kInk, 0.55f);
    // Made before the button and 6 units lower, so only a strip shows beneath it. It is a sibling,
    // so the search for the caption below does not meet it.
    Picture("Lip", parent, {spot.anchor, spot.offset + Vec2(0, -6), spot.size}, sprites::Panel(), lip).borderSize = 16;
    Button& button = SilentButton(name, parent, spot, caption, color, click);
    Text& label = *button.gameObject().GetComponentInChildren<Text>();
    // The caption scales with the button: about 39 for a height of 92 and 23.5 for 56. Longer
    // words then shrink to fit.
    label.fontSize = spot.size.y * 0.42f;
    label.shrinkToFit = true;
    return button;
}

Text& BuildWallet(GameObject& canvas) {
    GameObject& wallet = Card("Wallet", canvas, {kTopRight, {-24, -24}, {240, 60}});
    Image& coin = Picture("Coin", wallet, {kMidLeft, {9, 0}, Vec2(44)}, sprites::Disc(), kAmber);
    Label("Caption", coin.gameObject(), {}, "$", 26);
    // Built empty, so `Label` does not make it a term; the amount is written later through the
    // returned text.
    return Label("CashText", wallet, {kMidRight, {-18, 0}, {170, 44}}, "", 26, kWhite, Text::Align::Right);
}

}  // namespace

void BuildMainMenuScene() {
    BuildMenuBackdrop();
    const std::function<void()> click = BuildSound();
    GameObject& canvas = GameObject::Create("MenuCanvas");
    canvas.AddComponent<Canvas>();

    static const Sprite dusk = Shading(Axis::X, Rgb(0x0D3B55, 0.97f), Rgb(0x12707F, 0.86f));
    GameObject& column = Picture("Column", canvas, {kMidLeft, {}, {500, 0}}, dusk).gameObject();
    auto& edges = *column.GetComponent<RectTransform>();
    // The spot pinned the column to the middle of the left edge. Spreading the anchors from bottom
    // to top makes its height of 0 mean no difference from the canvas, so it runs the full height
    // and stays 500 wide.
    edges.anchorMin = kBottomLeft;
    edges.anchorMax = kTopLeft;
    TitleBlock(column, kMiddle, {0, 160});
    Label("Version", column, {kBottom, {0, 16}, {200, 22}}, fmt::format("v{}", Application::version), 14, kMint);

    auto& menu = GameObject::Create("MainMenu").AddComponent<MainMenu>();
    menu.PlayBtn = &MenuButton("PlayBtn", column, {kMiddle, {0, -100}, {330, 92}}, "▶  PLAY", kGreen, click);
    // At ±86 and 158 wide, this pair spans -165 to 165, the width of the play button above, with
    // 14 between them.
    Button& rate = MenuButton("RateUsBtn", column, {kMiddle, {-86, -202}, {158, 56}}, "★ Rate us", kAmber, click);
    menu.ExitBtn = &MenuButton("ExitBtn", column, {kMiddle, {86, -202}, {158, 56}}, "Exit", kBlue, click);
    menu.CashText = &BuildWallet(canvas);

    RateUsScript& rating = BuildRatingPanel(canvas, click);
    // Bound here and not with the button, because the panel must be made after the column to lie
    // over it.
    rate.onClick.AddPersistent([&rating] { rating.Open(); });

    menu.Loading = Hidden(TitleScreen("MenuLoading", canvas));
    // Once shown, the screen catches touches, so the buttons beneath it cannot be pressed during
    // loading.
    menu.Loading->GetComponent<Image>()->raycastTarget = true;
    menu.loadingFill = &LoadingBar(*menu.Loading);
}

}  // namespace game

/*
 * Builds the dialogs and overlays that lie over the hospital view, and hands their widgets to the
 * UIManager to fill and show later. BuildHudPanels is the way in: it runs the builders one after
 * another on the MainCanvas, which must be set by then. Button and slider actions hold the
 * managers by reference, so the managers must outlive the panels. AnnounceAtLevel stands apart and
 * gathers the lines of news for each level.
 */
#include "game/player/DisplaySliderValue.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Title.h"
#include "game/ui/FadeAway.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

const Spot kMainButton{kBottom, {0, 22}, {240, 58}};

/// Writes a caption on a numbered line of a dialog, and returns the spot opposite for its value.
Spot Line(GameObject& body, int line, const char* caption, float valueWidth = 230) {
    const float y = -84 - 46 * static_cast<float>(line);
    Label("Caption", body, {kTopLeft, {36, y}, {220, 40}}, caption, 20, kMint, Align::Left);
    return {kTopRight, {-40, y}, {valueWidth, 40}};
}

/// A slider's value, written left of its row and clear of the knob at the lowest value.
Text& Readout(std::string name, Slider& slider, float width) {
    // The text ends this far left of the slider's edge: half a knob, which overhangs at the lowest
    // value, and 10 more.
    const float clear = kKnobSize / 2 + 10;
    return Label(std::move(name), slider.gameObject(), {kMidLeft, {-clear - width, 0}, {width, 40}}, "", 18, kWhite,
                 Align::Right);
}

Text* Statistic(const char* name, GameObject& body, int line, const char* caption) {
    return &Label(name, body, Line(body, line, caption), "", 24, kWhite, Align::Right);
}

void BuildPurchasePanel(UIManager& ui, GameObject& canvas) {
    GameObject& body = BodyOf(*(ui.PurchasePanel = &Dialog("PurchasePanel", canvas, "", {480, 380})));
    const Spot close{kTopRight, {-10, -10}, Vec2(44)};
    // The dialog's own title, passed in empty, serves as the name. It has to be fetched before the
    // labels below join the body, or the search could meet one of them.
    ui.nameText = body.GetComponentInChildren<Text>();
    // A long title shrinks rather than run into the close button; kept as clear of the other side, it stays centred.
    const float clear = -close.offset.x + close.size.x + 10;
    // Here clear is 10 + 44 + 10 = 64, so a title stretched across its parent loses 128 of its
    // width.
    ui.nameText->gameObject().GetComponent<RectTransform>()->sizeDelta.x = -2 * clear;
    ui.nameText->shrinkToFit = true;
    ui.purchasePanelIcon = &Picture("purchasePanelIcon", body, {kTop, {0, -88}, Vec2(110)}, sprites::Logo(0));
    ui.Price = &Label("Price", body, {kTop, {0, -212}, {300, 48}}, "", 36, kAmber);
    ui.PurchaseBtn = &PushButton("PurchaseBtn", body, {kBottomLeft, {24, 24}, {206, 60}}, "Buy", kGreen);
    // Both advert buttons take this one spot, so they overlap whenever both are active.
    const Spot other{kBottomRight, {-24, 24}, {206, 60}};
    ui.UnlockWithADBtn = &PushButton("UnlockWithADBtn", body, other, "Watch advert\nnot available", kSlate);
    ui.FreeCashBtn = &PushButton("FreeCashBtn", body, other, "Free cash\nnot available", kSlate);
    for (Button* advert : {ui.UnlockWithADBtn, ui.FreeCashBtn}) {
        advert->interactable = false;
        Text& caption = *advert->gameObject().GetComponentInChildren<Text>();
        caption.fontSize = 16;
        caption.color = kSteel;
    }
    PushButton("ClosePurchasePanel", body, close, "✖", kRed, [&ui] { ui.ClosePurchasePanel(); });
}

void BuildPausePanel(Hospital& hospital, GameObject& canvas) {
    UIManager& ui = hospital.ui;
    SfxManager& sfx = hospital.sfx;
    GameObject& body = BodyOf(*(ui.PausePanel = &Dialog("PausePanel", canvas, "Paused", {560, 500})));
    sfx.MusicSlider =
        &SliderBar("MusicSlider", body, Line(body, 0, "Music"), 1, [&sfx](float v) { sfx.SetMusicVolume(v); });
    sfx.SoundSlider =
        &SliderBar("SoundSlider", body, Line(body, 1, "Sound"), 1, [&sfx](float v) { sfx.SetSoundVolume(v); });
    ui.CamSensSlider =
        &SliderBar("CamSensSlider", body, Line(body, 2, "Look speed"), 30, [&ui](float v) { ui.SetCamSensitivity(v); });
    ui.CamSensSlider->minValue = 2;
    // The readout hangs under the slider it listens to, so the reference held by the listener
    // lasts as long as the slider, provided the label is not destroyed on its own.
    auto& readout = Readout("CamSensValue", *ui.CamSensSlider, 40).gameObject().AddComponent<DisplaySliderValue>();
    readout.slider = ui.CamSensSlider;
    ui.CamSensSlider->onValueChanged.AddPersistent([&readout](float v) { readout.Set_Value(v); });
    ui.ShadowsSlider =
        &SliderBar("ShadowsSlider", body, Line(body, 3, "Shadows", 60), 1, [&ui](float v) { ui.SetShadows(v); });
    // These two are kept and shown, and change nothing else.
    ui.FrameRateSlider = &SliderBar("FrameRateSlider", body, Line(body, 4, "Frame rate", 120), 2,
                                    [&ui](float v) { ui.SetFrameRate(v); });
    ui.frameRateText = &Readout("FrameRateValue", *ui.FrameRateSlider, 100);
    // In whole steps from 0, a top of 1 makes Shadows an on and off switch, and a top of 2 gives
    // the frame rate three settings.
    ui.ShadowsSlider->wholeNumbers = ui.FrameRateSlider->wholeNumbers = true;
    Button& radio =
        PushButton("RadioButton", body, Line(body, 5, "Radio", 160), "", kSlate, [&ui] { ui.ChangeRadio(); });
    ui.musicText = radio.gameObject().GetComponentInChildren<Text>();
    LinkRow(body, {kBottom, {0, 102}, {0, 34}}, 150, 14, [&ui](const std::string& link) { ui.OpenURL(link); });
    ui.versionText = &Label("versionText", body, {kBottomRight, {-16, 10}, {100, 20}}, "", 13, kSteel, Align::Right);
    PushButton("MainMenuButton", body, {kBottom, {-124, 34}, {232, 58}}, "Main menu", kBlue, UIManager::MainMenu);
    PushButton("Resume", body, {kBottom, {124, 34}, {232, 58}}, "Resume", kGreen, [&ui] { ui.ResumeGame(); });
}

void BuildReports(Hospital& hospital, GameObject& canvas) {
    UIManager& ui = hospital.ui;
    GameObject& day = BodyOf(*(ui.DayEndPanel = &Dialog("DayEndPanel", canvas, "End of the day", {520, 420})));
    ui.DayText = Statistic("DayText", day, 0, "Day");
    ui.CustomersText = Statistic("CustomersText", day, 1, "Patients");
    ui.EarningsText = Statistic("EarningsText", day, 2, "Earned");
    ui.SpentText = Statistic("SpentText", day, 3, "Spent");
    ui.ProfitText = Statistic("ProfitText", day, 4, "Profit");
    PushButton("CloseDayScreen", day, kMainButton, "Next day", kGreen, [&ui] { ui.CloseDayScreen(); });

    GameObject& level = BodyOf(*(ui.levelUpPanel = &Dialog("levelUpPanel", canvas, "", {520, 430})));
    // As in the purchase panel, the empty title is fetched before the statistics add labels of
    // their own.
    ui.LevelText = level.GetComponentInChildren<Text>();
    ui.LevelCustomersText = Statistic("LevelCustomersText", level, 0, "Patients");
    ui.LevelEarningsText = Statistic("LevelEarningsText", level, 1, "Earned");
    GameObject& news = Card("News", level, {kTop, {0, -186}, {460, 146}}, Rgb(0x16293A));
    Label("Caption", news, {kTop, {0, -8}, {460, 28}}, "★ New for your hospital ★", 17, kMint);
    ui.LicencesText = &Label("LicencesText", news, {kBottom, {0, 8}, {440, 102}}, "", 19, kAmber);
    PushButton("CloseLevelUpScreen", level, kMainButton, "Continue", kGreen, [&ui] { ui.CloseLevelUpScreen(); });
}

// Makes AchievementsPanel without any rows. BuildRewards hangs the list in its body, so it has to
// run after this.
void BuildExtraPanels(Hospital& hospital, GameObject& canvas) {
    UIManager& ui = hospital.ui;
    ui.AchievementsPanel = &Dialog("AchievementsPanel", canvas, "Achievements", {1160, 570});
    PushButton("CloseAchievements", BodyOf(*ui.AchievementsPanel), kMainButton, "Close", kSlate,
               [&ui] { ui.openAchievements(false); });
    ui.DailyRewardPanel = &Dialog("DailyRewardPanel", canvas, "Daily reward", {520, 360});
    ui.ChristmasPanel = &Dialog("ChristmasPanel", canvas, "Festive decoration", {520, 200});
    GymManager& gym = hospital.gym;
    PushButton("ChristmasOn", BodyOf(*ui.ChristmasPanel), {kBottomLeft, {24, 24}, {220, 60}}, "Put it up", kGreen,
               [&gym] { gym.ChristmasEvent(true); });
    PushButton("ChristmasOff", BodyOf(*ui.ChristmasPanel), {kBottomRight, {-24, 24}, {220, 60}}, "Take it down", kSlate,
               [&gym] { gym.ChristmasEvent(false); });
    ui.offButtons = {ui.ChristmasPanel};
}

void BuildLoadingOverlay(UIManager& ui, GameObject& canvas) {
    GameObject& overlay = TitleScreen("Loading", canvas);
    ui.Loading = &overlay;
    overlay.AddComponent<CanvasGroup>();
    // Later showings are faded by whoever shows it.
    overlay.AddComponent<FadeAway>(0.1f, FadeAway::When::FirstTime);
}

}  // namespace

// Adds a line to the news of a level, which is an index from 0. With an empty list and level 3,
// the list grows to four entries and the line replaces the filler in the last; a second line for
// level 3 is joined on behind a dash. A negative level makes at throw std::out_of_range.
void AnnounceAtLevel(Hospital& hospital, int level, const std::string& line) {
    const std::string filler = "Word is getting around";
    std::vector<std::string>& messages = hospital.ui.LicencesMsgs;
    if (std::ssize(messages) <= level) messages.resize(level + 1, filler);
    std::string& message = messages.at(level);
    message = message == filler ? line : message + "-" + line;
}

void BuildHudPanels(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    GameObject& canvas = *ui.MainCanvas;
    BuildPurchasePanel(ui, canvas);
    BuildIdentityPanels(hospital);
    BuildExtraPanels(hospital, canvas);
    BuildPausePanel(hospital, canvas);
    BuildLanguagePanel(hospital);
    BuildReports(hospital, canvas);
    // Built last, so that it lies over the panels before it, as later children cover earlier ones.
    BuildLoadingOverlay(ui, canvas);
}

}  // namespace game

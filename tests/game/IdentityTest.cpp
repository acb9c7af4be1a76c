/*
 * Makes the player's choices of name, logo, decor, language and settings and checks which of them
 * outlast a reopened scene. Typically `Choose` goes through the tablet to a tile, taps or typed
 * text make the change, and `Restart` opens the scene again, so that what it shows must come from
 * `Prefs`. The last test needs no scene and reads the translation table directly.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Assets.h"
#include "engine/platform/Localization.h"
#include "game/player/CameraLook.h"
#include "game/player/PlayerManager.h"
#include "game/store/TabletHandler.h"
#include "game/ui/Language.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

struct Identity : HospitalTest {
    /// Presses a tile of the tablet's hospital screen.
    void Choose(const char* tile) {
        // Opens the tablet only when its tab is out of sight, so this works from the play view and
        // from a tablet that is already up.
        if (!Visible("HospitalTab")) TabletHandler::Instance->OpenTablet();
        Wait(0.6f);
        Tap("HospitalTab");
        Tap(tile);
        Wait(0.6f);
    }
    void Type(std::string_view text) {
        Input::PushText(text);
        Step();
    }
    void Restart() {
        // Without this the language chosen before could still be set, and a choice that was not
        // stored would go unnoticed.
        Localization::SetLanguage(Localization::defaultLanguage);
        Open();
    }
};

TEST_F(Identity, NamingHoldsThePlayerStillAndHandsBackToTheTablet) {
    OpenQuiet();
    Choose("OpenNaming");
    const Vec3 stood = player().position();
    // A keyboard sends a key and its text together, and W and S also walk. Each is held for a
    // second while the text arrives, which must spell "Wards" and move nobody.
    for (const auto& [key, text] : {std::pair{Key::W, "Wa"}, {Key::S, "rds"}}) {
        SetKey(key, true);
        Type(text);
        Wait(1);
        SetKey(key, false);
    }
    for (const char* widget : {"pauseButton", "JoystickBase", "HospitalTab"}) EXPECT_FALSE(Visible(widget)) << widget;
    Tap("Logo 5");
    Tap("NamingDone");
    EXPECT_THAT(player().position(), IsNear(stood, 0.01));
    EXPECT_EQ(Camera::Current(), ui().FpsCam.get());

    Wait(0.6f);
    // Naming was opened from the tablet and leads back to it, so the play view's controls stay
    // away until the tablet is closed too.
    EXPECT_FALSE(Visible("pauseButton"));
    Tap("CloseTablet");
    Wait(0.4f);
    EXPECT_TRUE(Visible("pauseButton") && Visible("JoystickBase"));

    Restart();
    EXPECT_EQ(ui().gymNameText->text, "Wards");
    EXPECT_EQ(ui().facadeName->text, "Wards");
    EXPECT_EQ(ui().gymLogoImg->sprite, ui().logoSprites.at(5));
}

TEST_F(Identity, ANameIsAnyTextThatFits) {
    // The first name has 21 characters and loses its last, so the limit is 20 characters, not
    // bytes: the accented letters take two bytes each. Line breaks are dropped, and a name of
    // spaces gives way to the default.
    const std::pair<const char*, const char*> cases[] = {{"Clínica Ñandú «año» 2", "Clínica Ñandú «año» "},
                                                         {"{} %s <b>';--", "{} %s <b>';--"},
                                                         {"two\nlines", "twolines"},
                                                         {"   ", "HOSPITAL"}};
    for (const auto& [given, shown] : cases) {
        Prefs::SetString("GymName", given);
        OpenQuiet();
        EXPECT_EQ(ui().gymNameText->text, shown);

        // Empties the name first, so that the typed text is not added to the stored one. The same
        // rules must hold for both ways in.
        ui().changeName("");
        Choose("OpenNaming");
        Type(given);
        EXPECT_EQ(Prefs::GetString("GymName"), shown);
    }
}

TEST_F(Identity, FloorAndCeilingAreKeptAndThePaintIsNot) {
    OpenQuiet();
    Choose("OpenDecor");
    // Two steps left from the first floor wrap round to index 2, and one step right brings the
    // ceiling to 1.
    for (const char* button : {"FloorLeft", "FloorLeft", "RoofRight", "PaintWalls", "WallColors"}) Tap(button);
    EXPECT_FALSE(Visible("CustomDoneBtn"));
    EXPECT_NE(ui().WallMat->color, kWhite);
    Tap("PaintDone");
    Tap("CustomDoneBtn");
    EXPECT_TRUE(TabletHandler::Instance->Tablet->activeSelf());

    Restart();
    EXPECT_EQ(ui().FloorMat->sharedMaterial, ui().FloorMats.at(2));
    EXPECT_EQ(ui().RoofMat->sharedMaterial, ui().RoofMats.at(1));
    EXPECT_EQ(ui().WallMat->color, kWhite);
    Choose("OpenDecor");
    Tap("FloorRight");
    Tap("FloorRight");
    // Two steps right from 2 pass 3 and wrap to 0. The default of -1 tells that 0 from a missing
    // key.
    EXPECT_EQ(Prefs::GetInt("Floor", -1), 0);
}

TEST_F(Identity, TheLanguageChangesAtOnceAndIsKept) {
    OpenQuiet();
    const auto caption = [] { return Named("LanguageDone").GetComponentInChildren<Text>()->text; };
    Choose("OpenLanguage");
    Tap("Spanish");
    EXPECT_EQ(caption(), "✔ Listo");
    Tap("LanguageDone");
    EXPECT_FALSE(Visible("JoystickBase")) << "the tablet is still open";

    Restart();
    Choose("OpenLanguage");
    EXPECT_EQ(caption(), "✔ Listo");
    EXPECT_TRUE(ui().Toggle[1]->activeSelf() && !ui().Toggle[0]->activeSelf());

    // A stored language that the game does not have must fall back to English.
    Prefs::SetString("Language", "Klingon");
    Restart();
    EXPECT_EQ(Localization::language(), "English");
}

TEST_F(Identity, TheSettingsChosenOnThePausePanelAreKept) {
    OpenQuiet();
    const auto pause = [&] {
        Tap("pauseButton");
        Wait(0.4f);
    };
    // `along` runs from -1 at the left end to 1 at the right, so -0.5 lands a quarter of the way
    // along.
    const auto slide = [&](const char* slider, float along) {
        const float half = The<RectTransform>(slider).sizeDelta.x / 2;
        Press(CenterOf(slider) + Vec2(half * along, 0));
        Release();
    };
    pause();
    slide("FrameRateSlider", -1);
    slide("ShadowsSlider", 1);
    slide("CamSensSlider", -0.5f);
    // Six steps that end at index 2 must have gone past the end of the list and round. The
    // station's caption counts from 1.
    for (int press = 0; press < 6; ++press) Tap("RadioButton");
    const float sensitivity = Prefs::GetFloat("CamSensitivity");
    EXPECT_NE(sensitivity, 15);
    Tap("Resume");

    Restart();
    pause();
    EXPECT_EQ(ui().FrameRateSlider->value(), 0);
    EXPECT_EQ(ui().frameRateText->text, "Low");
    EXPECT_EQ(ui().ShadowsSlider->value(), 1);
    EXPECT_EQ(gym().MainLight->shadows, LightShadows::Hard);
    EXPECT_EQ(ui().CamSensSlider->value(), sensitivity);
    EXPECT_EQ(PlayerManager::instance->cameraLook->Sensitivity_X(), sensitivity);
    EXPECT_EQ(ui().musicText->text, "Station 3");
    EXPECT_EQ(Prefs::GetInt("musicOption"), 2);
}

TEST(Localisation, EveryTermIsThereInEveryLanguage) {
    const nlohmann::json table = Assets::LoadJson("localization.json");
    // A missing translation is read as an empty one, so both fail alike.
    for (const auto& [term, texts] : table.items())
        for (const Language& language : Language::all)
            EXPECT_NE(texts.value(language.name, ""), "") << term << " in " << language.name;
}

}  // namespace
}  // namespace game

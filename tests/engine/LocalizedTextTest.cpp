/*
 * Checks that labels follow the chosen language. The fixture loads a small English and Spanish
 * table; the tests fill labels through ShowTerm or an added LocalizedText, and Switch sets the
 * language and runs a frame before the text is compared. The language outlives a single test, so
 * the fixture puts the default back when it ends.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/LocalizedText.h"
#include "tests/support/EngineTest.h"

using namespace eng;

namespace {

struct LocalizedTexts : EngineTest {
    LocalizedTexts() {
        Localization::Load({{"Day {}", {{"English", "Day {}"}, {"Spanish", "Día {}"}}},
                            {"Paused", {{"English", "Paused"}, {"Spanish", "Pausa"}}},
                            {"Level", {{"English", "Level"}, {"Spanish", "Nivel"}}}});
    }
    ~LocalizedTexts() override { Localization::SetLanguage(Localization::defaultLanguage); }

    static Text& Label(std::string text) {
        auto& label = GameObject::Create("label").AddComponent<Text>();
        label.text = std::move(text);
        return label;
    }
    void Switch(const char* language) {
        Localization::SetLanguage(language);
        Step();
    }
};

TEST_F(LocalizedTexts, FollowTheLanguageWithTheirFiguresInPlace) {
    Text& day = Label("");
    // The figure is handed over apart from the term, so after the switch the same 3 fills the
    // Spanish pattern "Día {}".
    ShowTerm(day, "Day {}", {"3"});
    EXPECT_EQ(day.text, "Day 3");
    Text& built = Label("Paused");
    built.gameObject().AddComponent<LocalizedText>("Paused");
    Text& lines = Label("");
    ShowTerm(lines, "Paused\nDay {}", {"4"});
    Switch("Spanish");
    EXPECT_EQ(day.text, "Día 3");
    EXPECT_EQ(built.text, "Pausa");
    EXPECT_EQ(lines.text, "Pausa\nDía 4") << "a term the table lacks whole goes line by line";
    Switch("English");
    EXPECT_EQ(built.text, "Paused");
}

TEST_F(LocalizedTexts, LeaveAloneWhatCodeWroteSinceUntilTheTermChanges) {
    Text& level = Label("Level");
    auto& localized = level.gameObject().AddComponent<LocalizedText>("Level");
    Step();
    // Text that code writes itself must survive a language switch; the new term set further down
    // makes the component write again.
    level.text = "12 / 40";
    Switch("Spanish");
    EXPECT_EQ(level.text, "12 / 40");
    EXPECT_FALSE(localized.Shows());
    localized.term = "Paused";
    Step();
    EXPECT_EQ(level.text, "Pausa");
    EXPECT_TRUE(localized.Shows());

    Text& early = Label("Level");
    early.gameObject().AddComponent<LocalizedText>("Level");
    // No frame has run since the component was added, and even so the later text must win.
    early.text = "written before its first frame";
    Step();
    EXPECT_EQ(early.text, "written before its first frame");
}

}  // namespace

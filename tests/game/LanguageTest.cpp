#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/Assets.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/BillItem.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "game/player/WorkersManager.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/Language.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

/// Names that every language shows alike: the hospital's, and the machines' type names, which the store shows.
const std::set<std::string>& CatalogueNames() {
    static const std::set<std::string> names = [] {
        std::set<std::string> all{"HOSPITAL", "Brevanor"};
        const nlohmann::json hospital = Assets::LoadJson("hospital.json");
        for (const auto& machine : hospital.at("machines")) all.insert(machine.at("type").get<std::string>());
        return all;
    }();
    return names;
}

/// The tutorial's banners.
constexpr const char* kBannerTerms[] = {"Objective",           "Purchase Gym",
                                        "Set GYM Logo & Name", "open gym doors",
                                        "clean trash",         "pickup mop",
                                        "clean mud",           "pickup spray",
                                        "Remove Smell",        "go to counter",
                                        "Close Register",      "Move To Clinic",
                                        "Purchase a Mat",      "Look For Problem",
                                        "Open Tablet",         "Buy waitingarea for patients",
                                        "Open Licenses",       "Purchase Machines lvl 2 License"};

std::string LettersOf(const std::string& text) {
    std::string letters;
    for (const char c : text)
        if (std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) == 0xC3) letters += c;
    return letters;
}

/// Figures, prices and signs need no translation.
bool HasWords(const std::string& text) {
    const std::string letters = LettersOf(text);
    return !letters.empty() && letters != "x" && letters != "v" && letters != "AM" && letters != "PM" &&
           !CatalogueNames().contains(text);
}

/// Whether the table has the term, or each of its lines, in the chosen language.
bool Known(const std::string& term) {
    if (Localization::Knows(term, Localization::language())) return true;
    if (term.find('\n') == std::string::npos) return !HasWords(term);
    return std::ranges::all_of(std::views::split(term, '\n'),
                               [](const auto& line) { return Known(std::string(line.begin(), line.end())); });
}

/// What a label says when it is neither a term in the chosen language nor a catalogue name nor a figure.
std::optional<std::string> Untranslated(const Text& label) {
    if (!HasWords(label.text)) return std::nullopt;
    const auto* localized = label.gameObject().GetComponent<LocalizedText>();
    if (!localized || !localized->Shows()) return "not localised: " + label.text;
    if (!Known(localized->term)) return "no text for \"" + localized->term + '"';
    return std::nullopt;
}

/// The width of a line as the display draws it, in the font's pixels.
float Width(Font& font, std::u32string_view line, Font::Style style) {
    float width = 0;
    for (const char32_t character : line) width += font.RenderGlyph(character, style).advance;
    return width;
}

/// Whether the label's words and lines, wrapped as the display wraps them, leave its box. A sign may.
bool Overflows(Font& font, const Text& label, const Rect& rect) {
    if (label.shrinkToFit || LettersOf(label.text).empty()) return false;
    const float canvasScale = label.gameObject().GetComponentInParent<Canvas>()->scaleFactor();
    const Font::Style style{std::max(1, static_cast<int>(std::lround(label.fontSize * canvasScale))), label.bold};
    const float stretch = canvasScale * label.fontSize / static_cast<float>(style.pixelSize);
    const float width = rect.size().x / stretch;
    const std::u32string text = DecodeUtf8(label.text);
    int lines = 1;
    float pen = 0;
    const float blank = Width(font, U" ", style);
    for (const auto& hard : std::views::split(text, U'\n')) {
        for (const auto& word : std::views::split(hard, U' ')) {
            const float length = Width(font, std::u32string_view(word.begin(), word.end()), style);
            if (length > width + 1) return true;
            if (pen > 0 && pen + blank + length > width)
                ++lines, pen = length;
            else
                pen += (pen > 0 ? blank : 0) + length;
        }
        ++lines, pen = 0;
    }
    --lines;
    // The last line's leading below its letters may stick out.
    const float ink = font.LineHeight(style) * static_cast<float>(lines - 1) + static_cast<float>(style.pixelSize);
    return ink * stretch > rect.size().y + 2;
}

/// The hospital in a language chosen on the language panel, and the screens a player meets.
struct Languages : HospitalTest, testing::WithParamInterface<const char*> {
    void SetUp() override {
        OpenQuiet();
        Wait(3);
    }
    void TearDown() override { Localization::SetLanguage(Localization::defaultLanguage); }

    /// As a player does: the tablet's hospital screen, the language panel, the language's button.
    void Choose(const char* language) {
        OpenTab("Hospital");
        Tap("OpenLanguage");
        Tap(language);
        Tap("LanguageDone");
        Wait(0.6f);
        Tap("CloseTablet");
        Wait(0.6f);
    }
    void OpenTab(const std::string& tab) {
        if (!Visible("CloseTablet")) Tap("TabletButton");
        Wait(0.6f);
        Tap(tab + "Tab");
    }

    /// Every label of the screen that a player would read and that fails the language or its box.
    void Check(const std::string& screen) {
        Step();
        Font font;
        for (const Canvas::Item& item : Canvas::VisibleGraphics()) {
            const auto* label = dynamic_cast<const Text*>(item.graphic);
            if (!label || item.alpha <= 0 || item.clip.size().x <= 0) continue;
            if (auto fault = Untranslated(*label))
                faults.insert(screen + ", " + label->gameObject().name + ": " + *fault);
            if (Overflows(font, *label, item.placement.rect))
                faults.insert(screen + ", " + label->gameObject().name + " overflows: " + label->text);
        }
    }

    std::set<std::string> faults;
};

TEST_P(Languages, EveryLabelOnTheMainScreensIsInTheChosenLanguageAndFitsItsBox) {
    Choose(GetParam());
    ASSERT_EQ(Localization::language(), GetParam());
    Check("play view");
    Queue("Fever.Head.Otto");
    OpenRegister();
    Wait(1.5f);
    Check("register");
    Room(RoomType::Clinic).RoomStatus(true);
    while (Room(RoomType::SittingArea).SpotInRoom()) continue;
    WaitFor([] { return !sfx().counter->isPlaying(); });
    Tap("ClinicButton");
    WaitFor([] { return !gym().runningRoutine; });
    Check("register, every room and seat taken");
    Tap("LeaveCounter");
    Wait(0.6f);
    Check("reception, with its context button");

    Tap("pauseButton");
    Wait(0.4f);
    Check("pause panel");
    Tap("JoystickMode");
    Check("joystick choice");
    Tap("JoystickMode 3");
    Tap("ShowSprintAdPanel");
    Wait(0.4f);
    Check("sprinting");
    Tap("CloseSprintAdPanel");
    Wait(0.4f);
    Tap("Resume");
    Wait(0.4f);

    for (const char* tab :
         {"Machines", "Licences", "Staff", "Missions", "Marketing", "Bills", "Products", "Hospital"}) {
        OpenTab(tab);
        Check(std::string("tablet, ") + tab);
    }
    Prefs::SetInt("WorkersLicense", 1);
    GymManager::SetCash(5000);
    TabletHandler::Instance->SetupAllTabItems();
    OpenTab("Staff");
    Press(WorkersManager::instance->Items.at(0)->gameObject().GetComponent<RectTransform>()->screenRect().center());
    Release();
    Check("a worker's purchase panel");
    Tap("PurchaseBtn");
    Check("tablet, Staff with a worker hired");
    for (const auto& [tile, done] : {std::pair{"OpenAchievements", "CloseAchievements"},
                                     {"OpenNaming", "NamingDone"},
                                     {"OpenDecor", "CustomDoneBtn"}}) {
        OpenTab("Hospital");
        Tap(tile);
        Wait(0.6f);
        Check(tile);
        Tap(done);
        Wait(0.6f);
    }
    OpenTab("Machines");
    ui().OpenPurchasePanel(Room(RoomType::Bicycle));
    Check("purchase panel");
    Tap("ClosePurchasePanel");
    Tap("CloseTablet");
    Wait(0.6f);

    gym().DayEnded();
    Check("day closed");
    Tap("EndDayBtn");
    Step(2);
    Check("day-end report");
    Tap("CloseDayScreen");
    OpenTab("Bills");
    Check("tablet, Bills with a bill");
    const Ref<Button> bill = BillsHandler::instance->Bills.at(0)->GetComponent<BillItem>()->button;
    Press(bill->gameObject().GetComponent<RectTransform>()->screenRect().center());
    Release();
    Check("a bill's purchase panel");
    EXPECT_EQ(ui().nameText->text, Localization::language() == "English" ? "Bill 1" : "Factura 1");
    Tap("PurchaseBtn");
    // A paid bill leaves the list; the practice bill stays, marked as paid.
    Prefs::SetInt("BillStatus 0", 1);
    BillsHandler::instance->GenerateTutorialBill();
    Check("tablet, Bills with a bill paid");
    Tap("CloseTablet");
    Wait(0.6f);
    LevelUpManager::instance->AddXp(1000);
    WaitFor([] { return Visible("levelUpPanel"); });
    Check("level-up report");
    Tap("CloseLevelUpScreen");

    TutorialManager& tutorial = *TutorialManager::instance;
    for (const char* term : kBannerTerms) {
        tutorial.ObjTextLoc->term = term;
        Show(tutorial.objective);
        Show(tutorial.objText);
        Check(std::string("banner ") + term);
    }
    engine->LoadScene("MainMenu");
    Step(2);
    Check("main menu");
    Tap("RateUsBtn");
    Wait(0.5f);
    Check("rating");
    engine->LoadScene("Meteor");
    Step(2);
    Check("meteor game");
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Languages, testing::Values("English", "Spanish"));

struct Terms : Languages {};

TEST_F(Terms, EveryTermOfTheScenesAndTheirDataHasASpanishText) {
    // The level-up report shows each "-" of its news as a line break.
    std::vector<std::string> terms = ui().LicencesMsgs;
    for (std::string& news : terms) std::ranges::replace(news, '-', '\n');
    const auto gather = [&] {
        for (const auto& object : World::Get().objects())
            if (const auto* localized = object->GetComponent<LocalizedText>()) terms.push_back(localized->term);
    };
    gather();
    for (const char* scene : {"Splash", "MainMenu", "Meteor"}) {
        engine->LoadScene(scene);
        Step();
        gather();
    }
    // What the code shows from the data files when it comes to it.
    for (const auto& room : Assets::LoadJson("problems.json"))
        for (const auto& problem : room.at("problems")) terms.push_back(problem.value("text", ""));
    const nlohmann::json conversations = Assets::LoadJson("conversations.json");
    const nlohmann::json rewards = Assets::LoadJson("rewards.json");
    for (const auto& [name, conversation] : conversations.items())
        for (const auto& [key, node] : conversation.items()) {
            terms.push_back(node.at("line"));
            for (const auto& option : node.value("options", nlohmann::json::array()))
                terms.insert(terms.end(), {option.at("choice"), option.at("text")});
        }
    for (const auto& achievement : rewards.at("achievements")) {
        terms.push_back(achievement.at("name"));
        for (const auto& title : achievement.at("titles")) terms.push_back(title);
    }
    Localization::SetLanguage("Spanish");
    std::set<std::string> missing;
    for (const std::string& term : terms)
        if (!Known(term)) missing.insert(term);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(Terms, TheSpanishBannersQuoteTheSpanishCaptions) {
    Localization::SetLanguage("Spanish");
    // A caption's words, without its sign and its second line.
    std::set<std::string> captions;
    for (const auto& object : World::Get().objects())
        if (object->GetComponent<Button>())
            if (const auto* caption = object->GetComponentInChildren<LocalizedText>()) {
                const std::string text = LocalizedText::Compose(caption->term, {});
                const size_t start = text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC3");
                if (start != std::string::npos) captions.insert(text.substr(start, text.find('\n') - start));
            }
    const std::regex quoted("«([^»]+)»");
    for (const char* term : kBannerTerms) {
        const std::string banner = Localization::Translate(term);
        for (std::sregex_iterator quote(banner.begin(), banner.end(), quoted); quote != std::sregex_iterator(); ++quote)
            EXPECT_TRUE(captions.contains((*quote)[1])) << term << " quotes " << (*quote)[1];
    }
}

}  // namespace
}  // namespace game

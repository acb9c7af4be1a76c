#include <nlohmann/json.hpp>
#include <regex>

#include "engine/platform/Application.h"
#include "engine/platform/Assets.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Painter.h"
#include "game/core/BillItem.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "game/player/WorkersManager.h"
#include "game/store/LicenseItem.h"
#include "game/store/LicenseManager.h"
#include "game/store/MarketingManager.h"
#include "game/store/ShopItem.h"
#include "game/store/ShopManager.h"
#include "game/store/ShopProductItem.h"
#include "game/store/TabletHandler.h"
#include "game/store/productShopManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/Language.h"
#include "tests/support/ScriptedPlayer.h"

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
           letters != "am" && letters != "pm" && !CatalogueNames().contains(text);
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

/// A label as drawn: where its letters are, and what it is drawn on.
struct Reading {
    const Canvas::Item* item;
    const Text* label;
    Rect ink;
};

bool Meets(const Rect& a, const Rect& b) {
    const Vec2 both = a.Intersect(b).size();
    return both.x > 0 && both.y > 0;
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
           inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
}

Rect Grown(const Rect& rect, Vec2 by) {
    return {rect.min - by, rect.max + by};
}

/// The graphic that the label is drawn on: the nearest one among its ancestors.
const Graphic* Backing(const Text& label) {
    for (const Transform* at = label.transform().parent(); at; at = at->parent())
        if (const auto* graphic = at->gameObject().GetComponent<Graphic>(); graphic && graphic->enabled())
            return graphic;
    return nullptr;
}

/// The panel of its canvas that the object is part of.
const GameObject& PanelOf(const GameObject& object) {
    const Transform* at = &object.transform();
    while (at->parent() && at->parent()->parent()) at = at->parent();
    return at->gameObject();
}

/// The hospital in a language chosen on the language panel, at one of the screen sizes of the pictures, and the
/// screens a player meets.
struct Languages : ScriptedPlayer, testing::WithParamInterface<std::tuple<const char*, glm::ivec2>> {
    void SetUp() override {
        Application::SetScreenSize(std::get<1>(GetParam()));
        OpenQuiet();
        Wait(3);
    }
    void TearDown() override {
        Localization::SetLanguage(Localization::defaultLanguage);
        Application::SetScreenSize({1280, 720});
    }

    void OpenTab(const std::string& tab) {
        if (!Visible("CloseTablet")) Tap("TabletButton");
        Wait(0.6f);
        Tap(tab + "Tab");
    }
    /// The tutorial's banner, saying `term` wherever it docks.
    void Banner(const char* term) {
        TutorialManager& tutorial = *TutorialManager::instance;
        tutorial.ObjTextLoc->term = term;
        Show(tutorial.objective);
        Show(tutorial.objText);
        Step();
    }
    void NoBanner() { Hide(TutorialManager::instance->objective); }

    /// Every label of the screen that fails the language, or that a player cannot read whole: one that leaves its
    /// box or its button, runs into another label or the edge of another panel, or has something drawn over it.
    void Check(const std::string& screen) {
        // A banner sliding in or out is read once it rests.
        WaitFor([] { return !BannerMoving(); });
        Step();
        CheckNow(screen);
    }

    /// Reads the first hint as it comes up: nothing is drawn over the banner's words, resting or sliding, and once
    /// the banner rests until "Got it", nothing over the arrow beside it, which points at it. Returns whether the
    /// arrow was due.
    bool CheckFirstHint(const std::string& screen) {
        const TutorialManager& lesson = tutorial();
        const std::vector<Canvas::Item> items = Canvas::VisibleGraphics();
        const auto drawn = [&](const GameObject& object) {
            return std::ranges::find(items, &object,
                                     [](const Canvas::Item& item) { return &item.graphic->gameObject(); });
        };
        // What comes after the item and lies over `area`, not counting what is part of the item.
        const auto over = [&](auto item, const Rect& area, const std::string& what) {
            for (auto later = item + 1; later != items.end(); ++later)
                if (later->alpha > 0 && !IsWithin(later->graphic->gameObject(), item->graphic->gameObject()) &&
                    Meets(area, later->placement.rect.Intersect(later->clip)))
                    faults.insert(screen + ": " + what + " under " + later->graphic->gameObject().name);
        };
        if (const auto words = drawn(lesson.objText->gameObject()); words != items.end()) {
            const Text& label = *lesson.objText;
            over(words, label.SetOut(painter, words->placement).ink, "the banner's words");
        }
        if (lesson.step != 0 || BannerMoving() || !lesson.objective->activeInHierarchy()) return false;
        const auto arrow = drawn(*lesson.objArrow);
        if (arrow == items.end()) return faults.insert(screen + ": no arrow"), true;
        over(arrow, arrow->placement.rect, "the arrow");
        // The hand points along its glyph, at the banner.
        const std::string glyph = lesson.objArrow->GetComponentInChildren<Text>()->text;
        const Vec2 way = glyph == "☜"   ? Vec2(-1, 0)
                         : glyph == "☞" ? Vec2(1, 0)
                         : glyph == "☝" ? Vec2(0, 1)
                                        : Vec2(0, -1);
        const Rect banner = lesson.objective->GetComponent<RectTransform>()->screenRect();
        bool aimed = false;
        for (float along = 0; along < 2000 && !aimed; along += 2)
            aimed = banner.Contains(arrow->placement.rect.center() + way * along);
        if (!aimed) faults.insert(screen + ": the arrow points away from the banner");
        return true;
    }

    /// Reads the screen at every frame from now until `done` holds and the banner rests.
    void CheckEveryFrame(const std::string& screen, const std::function<bool()>& done) {
        for (int frame = 0; !done() || BannerMoving(); ++frame) {
            ASSERT_LT(frame, 600) << screen;
            CheckNow(fmt::format("{}, frame {}", screen, frame));
            Step();
        }
    }

    /// The same as `Check`, at once.
    void CheckNow(const std::string& screen) {
        const std::vector<Canvas::Item> items = Canvas::VisibleGraphics();
        const Rect whole{{0, 0}, Application::screenSize()};
        // What lies under a screen-wide shade is out of play.
        size_t shaded = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (Opacity(items[i]) >= 0.3f && Inside(whole, items[i].placement.rect, 1)) shaded = i;

        std::vector<Reading> readings;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto* label = dynamic_cast<const Text*>(items[i].graphic);
            if (!label || items[i].alpha <= 0 || items[i].clip.size().x <= 0 || label->text.empty()) continue;
            const std::string where = screen + ", " + label->gameObject().name;
            if (auto fault = Untranslated(*label)) faults.insert(where + ": " + *fault);
            // A lone sign or symbol is a picture; a lone figure is read.
            const bool sign =
                DecodeUtf8(label->text).size() < 2 && !std::isdigit(static_cast<unsigned char>(label->text[0]));
            if (i >= shaded && !sign)
                if (auto reading = Read(where, items, i)) readings.push_back(*reading);
        }
        // Letters need at least a thin gap to the next label. A shade of the same words may lie under them.
        for (size_t i = 0; i < readings.size(); ++i)
            for (size_t j = i + 1; j < readings.size(); ++j) {
                const Reading &a = readings[i], &b = readings[j];
                if (a.label->text != b.label->text && Meets(Spaced(a), Spaced(b)))
                    faults.insert(screen + ", " + a.label->gameObject().name + " runs into " +
                                  b.label->gameObject().name + ": " + a.label->text + " | " + b.label->text);
            }
    }

    static float Opacity(const Canvas::Item& item) { return item.alpha * item.graphic->color.a; }
    /// The letters with the room they need beside them, less a little above and below.
    static Rect Spaced(const Reading& reading) {
        const float scale = reading.item->placement.scale;
        return Grown(reading.ink, {1.5f * scale, -0.5f * scale});
    }

    /// The room, in canvas units, that letters keep from the edge of a panel they are not drawn on.
    static constexpr float kPanelGap = 5;

    /// Notes what keeps the label at `i` from being read whole. What a panel that takes touches lays over it is out
    /// of play until that panel is closed, and so is what a panel hides behind its own face: such a label is no
    /// reading.
    std::optional<Reading> Read(const std::string& where, const std::vector<Canvas::Item>& items, size_t i) {
        const Canvas::Item& item = items[i];
        const Text& label = *dynamic_cast<const Text*>(item.graphic);
        const Text::Layout layout = label.SetOut(painter, item.placement);
        const Reading reading{&item, &label, layout.ink.Intersect(item.clip)};
        if (reading.ink.size().x <= 0 || reading.ink.size().y <= 0) return std::nullopt;

        std::vector<std::string> covers;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Canvas::Item& over = items[j];
            const Rect drawn = over.placement.rect.Intersect(over.clip);
            if (!dynamic_cast<const Image*>(over.graphic) || Opacity(over) < 0.3f) continue;
            if (IsWithin(over.graphic->gameObject(), label.gameObject())) continue;
            const bool ownPanel = &PanelOf(over.graphic->gameObject()) == &PanelOf(label.gameObject());
            if (!Meets(reading.ink, drawn)) {
                // Another panel drawn after it keeps a gap to its letters.
                if (!ownPanel && Meets(Grown(reading.ink, Vec2(kPanelGap * item.placement.scale)), drawn))
                    covers.push_back(where + " runs into " + over.graphic->gameObject().name + ": " + label.text);
                continue;
            }
            const bool face = ownPanel && Opacity(over) >= 0.9f && Inside(reading.ink, drawn, 0);
            if (over.graphic->raycastTarget || face) return std::nullopt;
            covers.push_back(where + " is covered by " + over.graphic->gameObject().name + ": " + label.text);
        }
        faults.insert(covers.begin(), covers.end());

        const float slack = 2 * item.placement.scale;
        if (!label.shrinkToFit && !Inside(layout.ink, item.placement.rect, slack))
            faults.insert(where + " leaves its box: " + label.text);
        const Graphic* backing = Backing(label);
        if (backing && backing->gameObject().GetComponent<Button>() &&
            !Inside(layout.ink, Placed(*backing, items), slack))
            faults.insert(where + " spills over " + backing->gameObject().name + ": " + label.text);
        // Nor may it touch a bar or a picture beside it.
        for (size_t j = 0; j < i; ++j) {
            const Canvas::Item& beside = items[j];
            const Rect drawn = beside.placement.rect.Intersect(beside.clip);
            if (!dynamic_cast<const Image*>(beside.graphic) || Opacity(beside) < 0.3f) continue;
            if (beside.graphic->transform().parent() != label.transform().parent() || Inside(layout.ink, drawn, 0))
                continue;
            if (Meets(Spaced(reading), drawn))
                faults.insert(where + " touches " + beside.graphic->gameObject().name + ": " + label.text);
        }
        return reading;
    }

    /// Where a graphic is drawn this frame.
    static Rect Placed(const Graphic& graphic, const std::vector<Canvas::Item>& items) {
        for (const Canvas::Item& item : items)
            if (item.graphic == &graphic) return item.placement.rect;
        return {};
    }

    /// Notes the purchase panel's title when it comes closer to the close button than letters keep to another panel,
    /// or takes more than its one line of the header, and then reads the whole panel.
    void CheckTitle(const std::string& offer) {
        const std::vector<Canvas::Item> items = Canvas::VisibleGraphics();
        const auto title = std::ranges::find(items, ui().nameText.get(), &Canvas::Item::graphic);
        ASSERT_NE(title, items.end()) << offer;
        const Text::Layout layout = ui().nameText->SetOut(painter, title->placement);
        const Rect close = Placed(*Named("ClosePurchasePanel").GetComponent<Image>(), items);
        const Rect header =
            ui().nameText->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
        const float gap = (close.min.x - layout.ink.max.x) / title->placement.scale;
        if (gap < kPanelGap)
            faults.insert(
                fmt::format("{}: \"{}\" ends {:.1f} units from the close button", offer, ui().nameText->text, gap));
        if (layout.lines.size() != 1 || !Inside(layout.ink, header, 0))
            faults.insert(fmt::format("{}: \"{}\" does not fit its header", offer, ui().nameText->text));
        CheckNow(offer);
    }

    Font font;
    Painter painter{font};
    std::set<std::string> faults;
};

TEST_P(Languages, EveryLabelOnTheMainScreensIsInTheChosenLanguageAndCanBeReadWhole) {
    const char* language = std::get<0>(GetParam());
    ChooseLanguage(language);
    ASSERT_EQ(Localization::language(), language);
    Check("play view");
    Queue("Fever.Head.Otto");
    OpenRegister();
    Wait(1.5f);
    Check("register");
    Banner("Close Register");
    Check("register, with the banner");
    NoBanner();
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
    for (const auto& [end, towards] : {std::pair{"lowest", -1.f}, {"highest", 1.f}}) {
        DragSliders(towards);
        Check(std::string("pause panel, sliders at their ") + end);
    }
    Tap("DefaultSettings");
    Tap("JoystickMode");
    Check("joystick choice");
    Tap("JoystickMode 3");
    Tap("ShowSprintAdPanel");
    Wait(0.4f);
    Check("sprinting");
    Tap("CloseSprintAdPanel");
    Wait(0.4f);
    Tap("JoystickMode");
    Tap("JoystickMode 0");
    Tap("Resume");
    Wait(0.4f);
    // After hours the opening hours show under the clock.
    const float hour = TimeManager::TimeOfDay();
    TimeManager::SetTimeOfDay(19);
    Check("play view, after hours");
    OpenTab("Machines");
    Check("tablet, after hours");
    Tap("CloseTablet");
    Wait(0.6f);
    TimeManager::SetTimeOfDay(hour);

    for (const char* tab :
         {"Machines", "Licences", "Staff", "Missions", "Marketing", "Bills", "Products", "Hospital"}) {
        OpenTab(tab);
        Check(std::string("tablet, ") + tab);
    }
    OpenTab("Machines");
    Banner("Buy waitingarea for patients");
    Check("tablet, Machines, with the banner");
    NoBanner();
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
    EXPECT_EQ(ui().nameText->text, language == std::string("English") ? "Bill 1" : "Factura 1");
    Tap("PurchaseBtn");
    // A paid bill leaves the list; the practice bill stays, marked as paid.
    Prefs::SetInt("BillStatus 0", 1);
    BillsHandler::instance->GenerateTutorialBill();
    Check("tablet, Bills with a bill paid");
    Tap("CloseTablet");
    Wait(0.6f);
    Banner("Move To Clinic");
    LevelUpManager::instance->AddXp(1000);
    WaitFor([] { return Visible("levelUpPanel"); });
    Check("level-up report");
    DismissReports();
    NoBanner();
    // A grown hospital on its next morning: the cards and rows that were locked are for sale.
    gym().DayStarted();
    Wait(2);
    Queue("Cut.LeftLeg.Greta");
    OpenRegister();
    Wait(1.5f);
    Check("register, with rooms for sale");
    Tap("LeaveCounter");
    Wait(0.6f);
    for (const char* tab : {"Licences", "Products"}) {
        OpenTab(tab);
        Check(std::string("tablet, grown, ") + tab);
    }
    Tap("CloseTablet");
    Wait(0.6f);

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
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_P(Languages, EveryPurchaseTitleKeepsClearOfTheCloseButton) {
    ChooseLanguage(std::get<0>(GetParam()));
    Prefs::SetInt("level", 40);
    GymManager::SetCash(100000);
    std::set<std::string> seen;
    // Taps every row of the screen that is on offer, reads the title of the panel it opens, and counts them.
    const auto offers = [&](TabletHandler::Page page, const std::vector<const Button*>& rows) {
        TabletHandler::Instance->SetupAllTabItems();
        OpenTablet(page);
        int read = 0;
        for (const Button* row : rows) {
            if (!row->gameObject().activeInHierarchy() || !row->interactable) continue;
            TapWidget(row->gameObject());
            if (!ui().PurchasePanel->activeSelf()) continue;
            ++read;
            seen.insert(ui().nameText->text);
            CheckTitle(fmt::format("{}'s purchase panel", ui().nameText->text));
            TapWidget(Named("ClosePurchasePanel"));
        }
        CloseTablet();
        return read;
    };
    const auto buttons = [](const auto& rows, auto button) {
        std::vector<const Button*> all;
        for (const auto& row : rows) all.push_back(button(*row));
        return all;
    };
    const auto licences = buttons(LicenseManager::instance->items, [](const LicenseItem& row) { return &*row.Button; });
    // The licences that need the new wing are offered once it is bought.
    offers(TabletHandler::kLicences, licences);
    Prefs::SetInt("ExpansionLicense", 1);
    offers(TabletHandler::kLicences, licences);
    for (const LicenseItem* licence : LicenseManager::instance->items) {
        EXPECT_TRUE(seen.contains(Localization::Translate(licence->gameObject().name))) << licence->gameObject().name;
        Prefs::SetInt(ToString(licence->PurchasePref), 1);
    }
    const auto machine = [](const GameObject& row) { return &*row.GetComponent<ShopItem>()->button; };
    const auto worker = [](const Button& row) { return &row; };
    const auto pack = [](const ShopProductItem& row) { return &*row.Button; };
    const auto billboard = [](const GameObject& mark) { return mark.parent()->GetComponentInChildren<Button>(); };
    EXPECT_GT(offers(TabletHandler::kMachines, buttons(ShopManager::instance->shopItems, machine)), 0);
    EXPECT_GT(offers(TabletHandler::kStaff, buttons(WorkersManager::instance->Items, worker)), 0);
    EXPECT_GT(offers(TabletHandler::kProducts, buttons(productShopManager::instance->items, pack)), 0);
    EXPECT_GT(offers(TabletHandler::kMarketing, buttons(MarketingManager::instance->Tabpurchased, billboard)), 0);
    gym().DayEnded();
    Tap("EndDayBtn");
    Step(2);
    Tap("CloseDayScreen");
    const auto bill = [](const GameObject& row) { return &*row.GetComponent<BillItem>()->button; };
    EXPECT_GT(offers(TabletHandler::kBills, buttons(BillsHandler::instance->Bills, bill)), 0);
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

TEST_P(Languages, TheFirstMinuteReadsWholeAndTheBannerSlidesOverNoFigure) {
    OpenNewGameIn(std::get<0>(GetParam()));
    // From the first frame until the banner has rested a second.
    for (int frame = 0, rested = 0; rested < 60; ++frame) {
        ASSERT_LT(frame, 600);
        rested += CheckFirstHint(fmt::format("first hint, frame {}", frame));
        Step();
    }
    for (const auto& [step, hint] : {std::pair{0, "first hint"}, {1, "look hint"}, {2, "walk hint"}}) {
        Until([&] { return tutorial().step == step && !tutorial().CamBlock->activeSelf(); });
        Check(hint);
        Tap("pauseButton");
        Wait(0.4f);
        Check(std::string(hint) + ", paused");
        Tap("Resume");
        Wait(0.4f);
        FollowBanner();
    }
    while (tutorial().step != 17) FollowBanner();
    Until([] { return Visible("PopUpMessage"); });
    Tap(ToString(counter().CustomerQueue.front()->allottedRoom->type) + "Button");
    // The fee shows beside the cash as the next step's banner slides in.
    CheckEveryFrame("register, the first patient sent",
                    [] { return tutorial().step == 18 && !Visible("CashTransectionText"); });
    FollowTutorial();
    Until([] { return tutorial().TabFinger->activeInHierarchy() && !BannerMoving(); });
    Tap("TabletButton");
    // The tablet is up before the banner begins to go.
    Wait(0.5f);
    ASSERT_FALSE(BannerMoving());
    CheckEveryFrame("tablet, the lesson's banner ticked",
                    [] { return tutorial().ObjTextLoc->term == "Buy waitingarea for patients"; });
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

std::string ParamName(const testing::TestParamInfo<Languages::ParamType>& info) {
    const glm::ivec2 size = std::get<1>(info.param);
    return fmt::format("{}_{}x{}", std::get<0>(info.param), size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(, Languages,
                         testing::Combine(testing::Values("English", "Spanish"),
                                          testing::Values(glm::ivec2(1280, 720), glm::ivec2(1920, 1080),
                                                          glm::ivec2(800, 600))),
                         ParamName);

struct Terms : HospitalTest {
    void SetUp() override {
        OpenQuiet();
        Wait(3);
    }
};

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

/*
 * Drives the in-game tablet through a scripted player and checks what is visible, tappable and
 * written on it. The fixture opens a quiet game, and the tests then press, drag and wait as a
 * player would, reading the result from widgets and live objects. Closing takes time, so several
 * checks come only after a wait.
 */
#include "game/player/WorkersManager.h"
#include "game/scenes/kit/ShopRow.h"
#include "game/store/LicenseItem.h"
#include "game/store/LicenseManager.h"
#include "game/ui/Language.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

struct Tablet : ScriptedPlayer {
    Tablet() { OpenQuiet(); }
    // The language is set through a static call and so outlives the fixture. Without this reset,
    // the licence test would leave Spanish on for whatever runs next.
    ~Tablet() override { Localization::SetLanguage(Localization::defaultLanguage); }
};

TEST_F(Tablet, ShowsOneScreenAtATimeAndAlwaysOpensOnTheFirst) {
    OpenTablet(TabletHandler::kBills);
    for (const char* widget : {"JoystickBase", "pauseButton", "HygieneMeter"}) EXPECT_FALSE(Visible(widget)) << widget;
    EXPECT_FALSE(tablet().Screens[TabletHandler::kMachines]->activeSelf());
    EXPECT_TRUE(tablet().Screens[TabletHandler::kBills]->activeSelf());
    CloseTablet();
    for (const char* widget : {"JoystickBase", "pauseButton", "HygieneMeter"}) EXPECT_TRUE(Visible(widget)) << widget;
    // The bills screen was open last, so finding the machines screen active here proves that the
    // tablet does not remember its last screen.
    Tap("TabletButton");
    EXPECT_TRUE(tablet().Screens[TabletHandler::kMachines]->activeSelf());
    EXPECT_TRUE(tablet().HeaderButtons[TabletHandler::kBills]->interactable);
}

TEST_F(Tablet, ClosingLeavesAloneWhateverHasOpenedSince) {
    OpenTablet(TabletHandler::kMachines);
    Tap("CloseTablet");
    // The tablet is reopened right after the tap that closes it. The second of waiting gives a
    // late end of that closing the chance to hide the new tablet or bring the pause button back.
    tablet().OpenTablet();
    Wait(1);
    EXPECT_TRUE(Visible("Casing"));
    EXPECT_FALSE(Visible("pauseButton"));

    Tap("CloseTablet");
    Show(ui().ChangePanel);
    Wait(1);
    EXPECT_FALSE(Visible("Casing") || Visible("pauseButton") || Visible("JoystickBase"));
    Hide(ui().ChangePanel);
    Step();
    EXPECT_TRUE(Visible("pauseButton") && Visible("JoystickBase"));
}

TEST_F(Tablet, AListScrollsByWheelDragAndBarAndSkipsRowsOutOfView) {
    GameObject& screen = *tablet().Screens[TabletHandler::kHospital];
    ScrollView& list = ScrollList("List", Widget("Area", screen));
    std::string tapped;
    for (int i = 0; i < 40; ++i) {
        const std::string name = fmt::format("Row {}", i);
        ShopRow& row = AddShopRow(list, {name, "", nullptr, 1});
        row.background->gameObject().name = name + " face";
        row.button->onClick.Add([&tapped, name] { tapped += name; });
    }
    // A reference to the live scroll position, so the later checks read the current value.
    const float& offset = list.content->anchoredPosition.y;
    OpenTablet(TabletHandler::kHospital);
    EXPECT_FALSE(Visible("Row 39 face"));

    // This press begins on a row but turns into a drag, so it must not count as a tap. The final
    // string "Row 39Row 0" would otherwise also contain "Row 4".
    Press("Row 4");
    DragBy({0, 100});
    Release();
    EXPECT_EQ(offset, 100);
    // The bar works the other way round and on a larger scale: pulling the thumb down by 50 takes
    // the list from 100 to beyond 300.
    Press(list.thumb->screenRect().center());
    DragBy({0, -50});
    Release();
    EXPECT_GT(offset, 300);
    TapWidget(Named("Row 39"));
    EXPECT_FALSE(Visible("Row 0 face"));
    TapWidget(Named("Row 0"));
    EXPECT_EQ(tapped, "Row 39Row 0");
}

TEST_F(Tablet, TheStaffLicenceNamesTheStaffAsTheirRowsDo) {
    for (const char* language : {"English", "Spanish"}) {
        SCOPED_TRACE(language);
        ChooseLanguage(language);
        OpenTablet(TabletHandler::kStaff);
        std::vector<std::string> staff;
        for (const WorkerType worker : {WorkerType::Cleaner, WorkerType::Mechanic}) {
            const auto& row = *WorkersManager::instance->Items.at(static_cast<size_t>(worker))
                                   ->gameObject()
                                   .GetComponentInParent<ShopRow>();
            std::string name = row.title->text;
            // The licence text names the staff in mid-sentence, so "Cleaner" is looked for as
            // "cleaner". The cast to unsigned char is needed because tolower is undefined for
            // negative values.
            name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
            staff.push_back(name);
        }
        OpenTablet(TabletHandler::kLicences);
        // The search compares the PurchasePref of the items. The first star takes the pointer from
        // the iterator, the second the item itself.
        const LicenseItem& licence = **std::ranges::find(LicenseManager::instance->items, LicensesPrefs::WorkersLicense,
                                                         &LicenseItem::PurchasePref);
        const std::string about = licence.gameObject().GetComponent<ShopRow>()->subtitle->text;
        for (const std::string& name : staff) EXPECT_THAT(about, testing::HasSubstr(name));
        CloseTablet();
    }
}

}  // namespace
}  // namespace game

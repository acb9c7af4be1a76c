#include "game/scenes/kit/ShopRow.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

struct Tablet : ScriptedPlayer {
    Tablet() { OpenQuiet(); }
};

TEST_F(Tablet, ShowsOneScreenAtATimeAndAlwaysOpensOnTheFirst) {
    OpenTablet(TabletHandler::kBills);
    for (const char* widget : {"JoystickBase", "pauseButton", "HygieneMeter"}) EXPECT_FALSE(Visible(widget)) << widget;
    EXPECT_FALSE(tablet().Screens[TabletHandler::kMachines]->activeSelf());
    EXPECT_TRUE(tablet().Screens[TabletHandler::kBills]->activeSelf());
    CloseTablet();
    for (const char* widget : {"JoystickBase", "pauseButton", "HygieneMeter"}) EXPECT_TRUE(Visible(widget)) << widget;
    Tap("TabletButton");
    EXPECT_TRUE(tablet().Screens[TabletHandler::kMachines]->activeSelf());
    EXPECT_TRUE(tablet().HeaderButtons[TabletHandler::kBills]->interactable);
}

TEST_F(Tablet, ClosingLeavesAloneWhateverHasOpenedSince) {
    OpenTablet(TabletHandler::kMachines);
    Tap("CloseTablet");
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
    const float& offset = list.content->anchoredPosition.y;
    OpenTablet(TabletHandler::kHospital);
    EXPECT_FALSE(Visible("Row 39 face"));

    Press("Row 4");
    DragBy({0, 100});
    Release();
    EXPECT_EQ(offset, 100);
    Press(list.thumb->screenRect().center());
    DragBy({0, -50});
    Release();
    EXPECT_GT(offset, 300);
    TapWidget(Named("Row 39"));
    EXPECT_FALSE(Visible("Row 0 face"));
    TapWidget(Named("Row 0"));
    EXPECT_EQ(tapped, "Row 39Row 0");
}

}  // namespace
}  // namespace game

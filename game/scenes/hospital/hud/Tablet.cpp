/*
 * Builds the tablet: a touch-catching backdrop, a casing, and eight pages, each made of a tab
 * along the top and a hidden screen under it. AddPage appends to HeaderButtons and Screens
 * together, so a page's place in the table is its index in both lists and the number its tab
 * passes to ShowScreen. The table's order must therefore agree with the TabletHandler constants by
 * which screens and tabs are looked up. Backdrop and tablet start hidden, and two buttons are
 * wired to open and close the tablet.
 */
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Shapes.h"
#include "game/scenes/kit/Widgets.h"

namespace game {
namespace {

using namespace palette;

// Used both as the border of the casing's picture and as its size on screen. In a picture 80 wide,
// the outer corner curves over 0.75 * 40 = 30 and the display's corner ends at 12.8 + 16.8 = 29.6,
// so both stay inside the 32 that is not stretched.
constexpr int kRim = 32;
const Vec2 kTabSize{124, 76};

struct Page {
    std::string name, heading;
    Color color;
    sprites::Outline figure;
};

/// The case and the blank display in one picture, so that the two cost a single layer.
Sprite Casing() {
    const auto texture = sprites::Draw(
        80, [](Vec2 p) { return sprites::Box(p, Vec2(1), 0.75f); }, kInk,
        [](Vec2 p) { return sprites::Box(p, Vec2(0.68f), 0.42f); }, Rgb(0xE6F1F3));
    texture->border = kRim;
    return texture;
}

float Tick(Vec2 p) {
    return std::min(sprites::Stroke(p, {-0.5f, 0}, {-0.15f, -0.38f}, 0.14f),
                    sprites::Stroke(p, {-0.15f, -0.38f}, {0.5f, 0.42f}, 0.14f));
}

float Megaphone(Vec2 p) {
    // The allowed height grows with x, which flares the horn to the right: half of it is about
    // 0.12 at x = -0.58 and 0.54 at x = 0.58.
    const float horn = std::max(std::abs(p.y - 0.1f) - 0.33f - p.x * 0.36f, std::abs(p.x) - 0.58f);
    return std::min(horn, sprites::Stroke(p, {-0.25f, 0}, {-0.14f, -0.52f}, 0.11f));
}

float Parcel(Vec2 p) {
    const float box = std::min(sprites::Box(p - Vec2(0, -0.2f), {0.5f, 0.38f}, 0.05f),
                               sprites::Box(p - Vec2(0, 0.41f), {0.6f, 0.15f}, 0.05f));
    // Subtracts a grip hole from the body. Body and lid leave a gap between them, from 0.18 to
    // 0.26, that reads as the lid's edge.
    return std::max(box, -sprites::Box(p - Vec2(0, -0.05f), {0.2f, 0.06f}, 0.06f));
}

float Rosette(Vec2 p) {
    const float medal = glm::distance(p, Vec2(0, 0.2f));
    // Taking the absolute x mirrors one ribbon into two.
    const float ribbons = sprites::Stroke({std::abs(p.x), p.y}, {0.12f, -0.15f}, {0.27f, -0.56f}, 0.11f);
    // The last term cuts a ring out of the medal, between radius 0.21 and 0.29.
    return std::max(std::min(medal - 0.44f, ribbons), 0.04f - std::abs(medal - 0.25f));
}

void AddTabFace(GameObject& tab, const Page& page, const Sprite& figure, Color iconColor, Color textColor) {
    Picture("Icon", tab, {kTop, {0, -3}, Vec2(48)}, figure, iconColor);
    Label("Caption", tab, {kBottom, {0, 5}, {kTabSize.x, 22}}, page.name, 16, textColor);
}

void AddPage(TabletHandler& tablet, GameObject& device, const Page& page) {
    const int index = static_cast<int>(tablet.Screens.size());
    // Tabs stand 131 apart. The eighth starts at 26 + 7 * 131 = 943 and ends at 1067, and the
    // close button begins at 1160 - 26 - 60 = 1074, so a ninth tab would not fit.
    const Spot spot{kTopLeft, {26 + static_cast<float>(index) * (kTabSize.x + 7), -24}, kTabSize};
    GameObject& tab = Card(page.name + "Tab", device, spot, kWhite);
    tab.GetComponent<Image>()->raycastTarget = true;
    // Drawn in white so that one texture can be tinted for both faces of the tab.
    const Sprite figure = sprites::Draw(48, page.figure, kWhite);
    AddTabFace(tab, page, figure, page.color, kInk);
    // A second, complete face lies over the plain one, so marking a tab takes no more than showing
    // this object.
    AddTabFace(*Hidden(Card("Highlight", tab, {}, page.color)), page, figure, kWhite, kWhite);
    auto& button = tab.AddComponent<Button>();
    button.onClick.AddPersistent([&tablet, index] {
        SfxManager::instance->ButtonClick();
        tablet.ShowScreen(index);
    });
    tablet.HeaderButtons.emplace_back(&button);

    // The screen's top is 462 above the casing's bottom edge, which leaves 142 over it. The tabs
    // end 100 down, and the heading, placed above the screen's own top, fills 104 to 138.
    GameObject& screen = *Hidden(Widget(page.name + "Screen", device, {kBottom, {0, 22}, {1108, 440}}));
    Label("Heading", screen, {kTopLeft, {6, 38}, {1000, 34}}, page.heading, 18, kSlate, Text::Align::Left);
    tablet.Screens.emplace_back(&screen);
}

}  // namespace

void BuildTablet(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    TabletHandler& tablet = hospital.tablet;
    // The backdrop only keeps touches from the world: dimming it would draw the whole screen once more.
    Image& backdrop = Picture("TabletBackdrop", *ui.MainCanvas, {}, nullptr, Color(0));
    backdrop.raycastTarget = true;
    tablet.bg = Hidden(backdrop.gameObject());
    tablet.Tablet = Hidden(Widget("Tablet", *ui.MainCanvas, {kMiddle, {0, TabletHandler::kClosedY}, Vec2(1)}));
    Image& casing = Picture("Casing", *tablet.Tablet, {kMiddle, {0, 16}, {1160, 604}}, Casing());
    casing.borderSize = kRim;
    casing.coversWorld = true;
    GameObject& device = casing.gameObject();

    const Page pages[] = {{"Machines", "Seats and equipment for your hospital", kTeal, sprites::Dumbbell},
                          {"Licences", "Licences open up new machines, staff and wings", kViolet, Rosette},
                          {"Staff", "Hire help with the chores", kBlue, sprites::Person},
                          {"Missions", "Finish today's missions for extra cash", kGreen, Tick},
                          {"Marketing", "Put your hospital's name up around town", Rgb(0xE8669A), Megaphone},
                          {"Bills", "The rent falls due at the end of every day", Rgb(0xE8801F), sprites::Sheet},
                          {"Products", "Order packs for the shop's racks", kWood, Parcel},
                          {"Hospital", "Make the place your own", kRed, sprites::Cross}};
    for (const Page& page : pages) AddPage(tablet, device, page);
    // Has to follow the loop, because the tab it hangs on is created there.
    ui.UnPaidBillTab = Hidden(Picture("UnPaidBillTab", tablet.HeaderButtons[TabletHandler::kBills]->gameObject(),
                                      {kTopRight, {4, 4}, Vec2(22)}, sprites::Disc(), kRed)
                                  .gameObject());

    tablet.closeButton = &PushButton("CloseTablet", device, {kTopRight, {-26, -24}, {60, kTabSize.y}}, "✖", kRed,
                                     [&tablet] { tablet.CloseTablet(); });
    ui.TabletButton->onClick.AddPersistent([&tablet] { tablet.OpenTablet(); });
}

}  // namespace game

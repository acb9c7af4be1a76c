/*
 * Builds the panels where the player names and decorates the hospital and picks a language. Tiles
 * on the tablet's hospital screen open them through UIManager methods that take true to open and
 * false to close. The naming and decorating panels are clear layers, each paired with a hidden
 * camera, so the view stays in sight behind their sheets. The UIManager's lists are filled in
 * index order, which the indexes held by the buttons rely on.
 */
#include "engine/ui/ColorPicker.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Widgets.h"
#include "game/ui/Language.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

const Color kSheet = Rgb(0x1F3A48, 0.96f);

// Makes a camera that belongs to the site and is hidden from the start, so it draws nothing until
// its object is shown.
GameObject* ViewFrom(const char* name, Hospital& hospital, Vec3 position, Vec3 eulerAngles, float fieldOfView) {
    GameObject& object = *Hidden(Node(name, &hospital.site, position, eulerAngles));
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.depth = 1;
    return &object;
}

/// A hidden layer that takes every touch, and leaves the view behind it undimmed.
GameObject& ClearLayer(const char* name, GameObject& canvas) {
    // The picture is fully transparent but has to be there, as a touch needs an image to land on.
    Image& layer = Picture(name, canvas, {}, nullptr, Color(0));
    layer.raycastTarget = true;
    return *Hidden(layer.gameObject());
}

void Caption(GameObject& parent, Vec2 offset, const char* term) {
    Label("Caption", parent, {kTopLeft, offset, {130, 56}}, term, 20, kMint, Align::Left);
}

GameObject& TitledSheet(const char* name, GameObject& parent, Spot spot, const char* term) {
    GameObject& sheet = Card(name, parent, spot, kSheet);
    Label("Title", Card("Header", sheet, {kTop, {}, {spot.size.x, 56}}, kTeal), {}, term, 24);
    return sheet;
}

Button& DoneButton(const char* name, GameObject& parent, Spot spot, std::function<void()> action) {
    return PushButton(name, parent, spot, "✔ Done", kGreen, std::move(action));
}

InputField& NameField(UIManager& ui, GameObject& sheet) {
    Image& box = Picture("NameField", sheet, {kTopLeft, {140, -20}, {456, 56}}, sprites::Panel(), kPaper);
    box.raycastTarget = true;
    auto& field = box.gameObject().AddComponent<InputField>();
    field.characterLimit = UIManager::kLongestName;
    field.label = &Label("TypedName", box.gameObject(), {kMiddle, {}, {424, 56}}, "", 26, kInk, Align::Left);
    field.label->shrinkToFit = true;
    // Centred boxes of different widths set the indent: typed text starts (456 - 424) / 2 = 16 in,
    // the prompt (456 - 396) / 2 = 30 in.
    Text& prompt = Label("Prompt", box.gameObject(), {kMiddle, {}, {396, 56}}, "Type a name", 24, kSteel, Align::Left);
    field.placeholder = &prompt.gameObject();
    // The name is handed over as it changes, not when Done is pressed.
    field.onValueChanged.AddPersistent([&ui](const std::string& name) { ui.changeName(name); });
    return field;
}

void BuildNamingPanel(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    ui.RenameCam = ViewFrom("RenameCam", hospital, {0, 2.6f, 18}, {-5, 180, 0}, 55);
    ui.ChangePanel = &ClearLayer("ChangePanel", *ui.MainCanvas);
    GameObject& sheet = Card("NamingSheet", *ui.ChangePanel, {kBottom, {0, 24}, {812, 192}}, kSheet);
    Caption(sheet, {24, -20}, "Name");
    ui.nameField = &NameField(ui, sheet);
    DoneButton("NamingDone", sheet, {kTopRight, {-24, -20}, {176, 56}}, [&ui] { ui.SetRenamePanel(false); });

    Caption(sheet, {24, -104}, "Logo");
    ui.selected = sprites::Swatch(kPaper);
    ui.unSelected = sprites::Swatch(Rgb(0x2F4E5E));
    for (int i = 0; i < sprites::kLogos; ++i) {
        // Logos are 82 apart and 76 wide. The eighth, i = 7, ends at 140 + 574 + 76 = 790 of the
        // sheet's 812, so a ninth would not fit.
        const Spot spot{kBottomLeft, {140 + static_cast<float>(i) * 82, 22}, Vec2(76)};
        Button& choice = PushButton(fmt::format("Logo {}", i), sheet, spot, "", kWhite, [&ui, i] { ui.selectLogo(i); });
        Picture("Mark", choice.gameObject(), {kMiddle, {}, Vec2(62)}, sprites::Logo(i));
        // Filled in step, so one index finds a logo's button, its sprite and its call to
        // selectLogo. A second run would append duplicates.
        ui.logoSelections.emplace_back(&choice);
        ui.logoSprites.push_back(sprites::Logo(i));
    }
}

/// A preview between two arrows; `toggle` is told whether the left one was pressed.
Image* Chooser(const std::string& name, GameObject& sheet, float y, const std::function<void(bool)>& toggle) {
    // Each action holds its own copy of toggle, as the one passed in may be a temporary that is
    // gone once this returns.
    PushButton(name + "Left", sheet, {kTopRight, {-152, y}, Vec2(56)}, "◀", kSlate, [toggle] { toggle(true); });
    PushButton(name + "Right", sheet, {kTopRight, {-24, y}, Vec2(56)}, "▶", kSlate, [toggle] { toggle(false); });
    return &Picture(name + "Image", sheet, {kTopRight, {-88, y}, Vec2(56)}, nullptr);
}

void BuildCustomizationPanel(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    ui.WallCam = ViewFrom("WallCam", hospital, {3.4f, 1.7f, 4.4f}, {2, 204, 0}, 62);
    ui.CustomizationPanel = &ClearLayer("CustomizationPanel", *ui.MainCanvas);
    const Spot corner{kBottomLeft, {24, 24}, {360, 380}};
    GameObject& sheet = TitledSheet("DecorSheet", *ui.CustomizationPanel, corner, "Decorate");
    Caption(sheet, {24, -76}, "Walls");
    PushButton("PaintWalls", sheet, {kTopRight, {-24, -76}, {184, 56}}, "Paint", kViolet,
               [&ui] { ui.SetWallColorPanel(true); });
    Caption(sheet, {24, -146}, "Floor");
    ui.FloorImage = Chooser("Floor", sheet, -146, [&ui](bool left) { ui.ToggleFloor(left); });
    Caption(sheet, {24, -216}, "Ceiling");
    ui.RoofImage = Chooser("Roof", sheet, -216, [&ui](bool left) { ui.ToggleRoof(left); });
    const Spot done{kBottom, {0, 22}, {312, 58}};
    ui.CustomDoneBtn =
        &DoneButton("CustomDoneBtn", sheet, done, [&ui] { ui.SetCustomizationPanel(false); }).gameObject();

    GameObject& paints = *Hidden(TitledSheet("ChangeColorPanel", *ui.CustomizationPanel, corner, "Wall colour"));
    ui.ChangeColorPanel = &paints;
    auto& backing = *paints.GetComponent<Image>();
    // This sheet opens exactly on top of the decorating one, so it has to stop touches from
    // reaching the buttons beneath, and be opaque where kSheet is slightly see-through.
    backing.raycastTarget = true;
    backing.color.a = 1;
    Image& colors = Picture("WallColors", paints, {kTop, {0, -76}, {312, 176}}, nullptr);
    colors.raycastTarget = true;
    // Paint is both lit and glowing; at half strength the two add up to the colour that was picked.
    colors.gameObject().AddComponent<ColorPicker>().onColorPicked.AddPersistent([&ui](Color color) {
        // Picking (0.8, 0.4, 0.2) gives (0.4, 0.2, 0.1). Alpha is set to 1, whatever the picker's
        // was.
        ui.changeWallColor({Vec3(color) / 2.f, 1});
    });
    Label("Note", paints, {kTop, {0, -256}, {330, 40}}, "The paint is not saved.", 15, kSteel);
    DoneButton("PaintDone", paints, done, [&ui] { ui.SetWallColorPanel(false); });
}

void FillHospitalScreen(UIManager& ui, GameObject& screen) {
    const struct {
        const char *name, *glyph, *title, *subtitle;
        Color color;
        void (UIManager::*open)(bool);
    } tiles[] = {
        {"OpenNaming", "✎", "Name and logo", "The sign over your entrance", kTeal, &UIManager::SetRenamePanel},
        {"OpenDecor", "✿", "Decorate", "Walls, floor and ceiling", kViolet, &UIManager::SetCustomizationPanel},
        {"OpenLanguage", "Añ", "Language", "English, Español", kBlue, &UIManager::SetLanguagePanel},
        {"OpenAchievements", "★", "Achievements", "Rewards for good work", kAmber, &UIManager::openAchievements}};
    for (float x = 0; const auto& tile : tiles) {
        // The action copies open out of the row, since the table is gone by the time a tile is
        // pressed. Tiles are 268 wide and 280 apart, so the four start at 0, 280, 560 and 840.
        GameObject& face =
            PushButton(tile.name, screen, {kTopLeft, {x, 0}, {268, 430}}, "", kWhite, [&ui, open = tile.open] {
                (ui.*open)(true);
            }).gameObject();
        Label("Glyph", Card("Icon", face, {kTop, {0, -14}, Vec2(240)}, tile.color), {}, tile.glyph, 110);
        Label("Title", face, {kTop, {0, -280}, {250, 40}}, tile.title, 23, kInk);
        Label("Subtitle", face, {kTop, {0, -322}, {220, 56}}, tile.subtitle, 18, kSlate).bold = false;
        x += 280;
    }
}

}  // namespace

// The tablet's hospital screen must exist by now. The tiles may be made before the panels they
// open, as the openers run only on a press.
void BuildIdentityPanels(Hospital& hospital) {
    FillHospitalScreen(hospital.ui, *hospital.tablet.Screens[TabletHandler::kHospital]);
    BuildNamingPanel(hospital);
    BuildCustomizationPanel(hospital);
}

void BuildLanguagePanel(Hospital& hospital) {
    UIManager& ui = hospital.ui;
    ui.LanguagePanel = &Dialog("LanguagePanel", *ui.MainCanvas, "Language", {420, 336});
    GameObject& body = BodyOf(*ui.LanguagePanel);
    for (int i = 0; i < std::ssize(Language::all); ++i) {
        // Rows start 88 down and are 72 apart, so the second ends at 220. Done starts 336 - 22 -
        // 58 = 256 down, so a third row, from 232 to 292, would need a taller panel.
        const Spot spot{kTop, {0, -88 - 72 * static_cast<float>(i)}, {348, 60}};
        Button& choice = PushButton(Language::all[i].name, body, spot, Language::all[i].caption, kSlate, [&ui, i] {
            Language::Choose(i);
            ui.UpdateLanguageToggle(i);
        });
        Text& tick = Label("Tick", choice.gameObject(), {kMidRight, {-12, 0}, Vec2(40)}, "✔", 26, Rgb(0x6FD98F));
        // Ticks are added in the order of Language::all, so Toggle[i] belongs to language i. None
        // is hidden here; each choice passes its index to UpdateLanguageToggle.
        ui.Toggle.emplace_back(&tick.gameObject());
    }
    DoneButton("LanguageDone", body, {kBottom, {0, 22}, {240, 58}}, [&ui] { ui.SetLanguagePanel(false); });
}

}  // namespace game

/*
 * Fills four of the tablet's screens: machines, licences, staff and bills. Machine and bill rows
 * are registered as templates under a name, and their managers get that name with the grid that is
 * to hold the rows, whereas licence and staff rows are built here at once from JSON. Each row's
 * widgets are handed to a component or manager by pointer, so the screens keep no state of their
 * own. Licences must come before staff, because a staff row shows the name of the workers' licence
 * on its lock. The tablet's pages must already exist, as screens are picked by index.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "engine/ui/GridLayout.h"
#include "game/core/BillsHandler.h"
#include "game/player/WorkersManager.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Shapes.h"
#include "game/scenes/kit/ShopRow.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"

namespace game {
namespace {

using namespace palette;

/// A white panel with a coloured edge.
Sprite Edged(Color color) {
    const auto texture = sprites::Draw(
        40, [](Vec2 p) { return sprites::Box(p, Vec2(1), 0.8f); }, color,
        [](Vec2 p) { return sprites::Box(p, Vec2(0.82f), 0.62f); });
    // On a 40-wide picture that spans -1 to 1, the outer corner radius of 0.8 comes to 16, the
    // same as this border. Stretching the panel therefore leaves the rounded corners alone and
    // pulls only the 8 in the middle.
    texture->border = 16;
    return texture;
}

void BuildMachineRow(GameObject& root) {
    // Drawn for the first row and shared by the later ones.
    static const Sprite selected = Edged(kTeal), bought = Edged(Rgb(0x8FD9AC));
    ShopRow& row = MakeShopRow(root);
    auto& item = root.AddComponent<ShopItem>();
    item.Name = row.title;
    item.About = row.subtitle;
    item.Price = row.priceText;
    item.button = row.button;
    item.image = row.icon;
    item.itemBg = row.background;
    item.pricebtn = row.badge;
    item.purchased = row.owned;
    item.LevelLock = row.lock;
    // The look that MakeShopRow gave the background is kept here, so that the item can return to
    // it after showing one of the other two sprites.
    item.normalSprite = row.background->sprite;
    item.selectionSprite = selected;
    item.purchasedSprite = bought;
    // No price is known while the row is being built, so the row asks the item for it at each call
    // instead of keeping a copy. The item sits on the same object as the row, which keeps the
    // reference good.
    row.cost = [&item] { return item.price; };
    root.AddComponent<EventTrigger>();
    // The first callback selects only while the button accepts presses. The second leaves the item
    // alone once its purchased mark is showing, so a purchase made during the hold is not followed
    // by a deselect.
    OnHold(
        *row.button,
        [&item] {
            if (item.button->interactable) item.OnSelect();
        },
        [&item] {
            if (!item.purchased->activeSelf()) item.OnDeselect();
        });
}

void BuildMachineStore(GameObject& screen) {
    auto& store = GameObject::Create("ShopManager").AddComponent<ShopManager>();
    store.Grid = &ScrollList("StoreScroll", screen).content->transform();
    store.ItemPrefab = "MachineRow";
    // The template is registered under the very string the manager holds; the two must match for
    // the manager's rows to be found.
    SceneManager::RegisterTemplate(store.ItemPrefab, BuildMachineRow);
}

// Licences of one family share a figure and differ by colour: dumbbells for machine levels, pills
// for product levels. A licence without a case of its own gets the glyph at the end.
Sprite LicenceIcon(LicensesPrefs licence) {
    switch (licence) {
        using enum LicensesPrefs;
        case MachinesLvl2License:
            return sprites::TileIcon(kTeal, sprites::Dumbbell);
        case MachinesLvl3License:
            return sprites::TileIcon(kViolet, sprites::Dumbbell);
        case MachinesLvl4License:
            return sprites::TileIcon(kRed, sprites::Dumbbell);
        case WorkersLicense:
            return sprites::TileIcon(kBlue, sprites::Person);
        case ShopLicense:
            return sprites::GlyphIcon(kAmber, "$");
        case ProductsLvl2License:
            return sprites::TileIcon(kGreen, sprites::Pill);
        case ProductsLvl3License:
            return sprites::TileIcon(kWood, sprites::Pill);
        case SwimingPoolLicense:
            return sprites::Icon(RoomType::SwimingPool);
        default:
            return sprites::GlyphIcon(Rgb(0xE8801F), "⚒");
    }
}

// Reads and checks the whole entry before adding anything to the list, so a bad entry throws
// without leaving half a row behind. A missing key throws as well, through `at`.
LicenseItem& AddLicenceRow(ScrollView& list, const nlohmann::json& entry) {
    const auto licence = Member<LicensesPrefs>(entry, "licence");
    const Offer offer{entry.at("title"), entry.at("about"), LicenceIcon(licence), entry.at("price")};
    const int level = entry.at("level");
    // A price of 0 passes, and the lowest level accepted is 1.
    if (offer.price < 0 || level < 1) throw std::invalid_argument("no such price or level: " + entry.dump());

    const ShopRow& row = AddShopRow(list, offer);
    ShowTerm(*row.lockText, "Level {}", {std::to_string(level)});
    row.lockText->fontSize = 20;
    auto& item = row.gameObject().AddComponent<LicenseItem>();
    item.PurchasePref = licence;
    item.Price = offer.price;
    item.levelToUnlock = level;
    item.Button = row.button;
    item.BuyButton = row.badge;
    item.PurchasedButton = row.owned;
    item.Lock = row.lock;
    return item;
}

LicenseManager& BuildLicences(Hospital& hospital, GameObject& screen) {
    auto& licences = GameObject::Create("LicenseManager").AddComponent<LicenseManager>();
    ScrollView& list = ScrollList("LicenseScroll", screen);
    // Loaded outside the try block, so a failure to load is passed on as it is, while trouble with
    // an entry is reported below under the file's name.
    const nlohmann::json entries = Assets::LoadJson("licences.json");
    try {
        for (const nlohmann::json& entry : entries) licences.items.emplace_back(&AddLicenceRow(list, entry));
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("licences.json: {}", error.what()));
    }
    // Announces only after every row has been built. The level passed is one lower than the one on
    // the lock: a licence that reads "Level 5" is announced with 4.
    for (const LicenseItem* item : licences.items)
        AnnounceAtLevel(hospital, item->levelToUnlock - 1, item->gameObject().name + ", on the tablet");
    return licences;
}

// Like the other outlines here, returns a distance that is negative inside the figure: min joins
// shapes and max cuts them. The broom is laid out upright in q, and Diagonal tilts it.
float Broom(Vec2 p) {
    const Vec2 q = sprites::Diagonal(p);
    const float head = sprites::Box(q - Vec2(0, -0.38f), {0.34f, 0.2f}, 0.08f);
    // The second term cuts slits 0.06 wide, one every 0.15. At q.x = 0.075 the remainder is 0.075,
    // the term is 0.03 and the point is cut; at q.x = 0 it is -0.045 and the bristle stays. Adding
    // 1.05, seven whole steps, keeps fmod's argument positive across the tufts without shifting
    // the pattern.
    const float tufts = std::max(sprites::Box(q - Vec2(0, -0.66f), {0.3f, 0.12f}, 0.02f),
                                 0.03f - std::abs(std::fmod(q.x + 1.05f, 0.15f) - 0.075f));
    return std::min({sprites::Stroke(q, {0, -0.2f}, {0, 0.72f}, 0.07f), head, tufts});
}

float Spanner(Vec2 p) {
    const Vec2 q = sprites::Diagonal(p);
    // A disc of radius 0.3 with a slot cut from its top. The slot is the box grown by 0.13, so it
    // is 0.24 to either side and reaches down to 0.7 - 0.3 - 0.13 = 0.27. The handle is joined
    // afterwards, so the slot cannot cut it.
    const float jaw =
        std::max(glm::distance(q, Vec2(0, 0.46f)) - 0.3f, 0.13f - sprites::Box(q - Vec2(0, 0.7f), {0.11f, 0.3f}, 0));
    return std::min(sprites::Stroke(q, {0, -0.66f}, {0, 0.3f}, 0.11f), jaw);
}

Sprite StaffIcon(WorkerType type) {
    switch (type) {
        case WorkerType::Cleaner:
            return sprites::TileIcon(kTeal, Broom);
        case WorkerType::Mechanic:
            return sprites::TileIcon(Rgb(0x2F5F9E), Spanner);
        default:
            return sprites::TileIcon(kRed, sprites::Person);
    }
}

// Appends one worker to the manager's parallel lists, which must stay the same length because one
// index serves them all. Every check comes before the first append.
void AddStaffRow(WorkersManager& staff, ScrollView& list, const nlohmann::json& entry, const std::string& licence) {
    const auto type = Member<WorkerType>(entry, "worker");
    // The worker's value must equal the number of rows so far, since it doubles as the index. A
    // second row whose worker has value 0 is refused, because 0 is not 1.
    if (static_cast<size_t>(type) != staff.Items.size()) throw std::invalid_argument("out of order: " + entry.dump());
    const float price = entry.at("price"), wage = entry.at("perDay");
    if (price < 0 || wage < 0) throw std::invalid_argument("no such price or wage: " + entry.dump());

    const ShopRow& row = AddShopRow(list, {entry.at("title"), entry.at("about"), StaffIcon(type), price});
    ShowTerm(*row.ownedText, "✔ Hired");
    ShowTerm(*row.lockText, licence);
    // Taken before Items grows, and captured by value, so each button keeps its own number.
    const int index = static_cast<int>(staff.Items.size());
    row.button->onClick.AddPersistent([&staff, index] { staff.Purchase(index); });
    staff.PriceBtns.emplace_back(row.badge);
    staff.perdayText.emplace_back(
        &Label("Wage", row.gameObject(), {kMidRight, {-176, 0}, {110, 28}}, "", 16, kSlate, Text::Align::Right));
    staff.PurchasedBtns.emplace_back(row.owned);
    staff.Locks.emplace_back(row.lock);
    staff.Items.emplace_back(row.button);
    staff.Prices.push_back(price);
    staff.perDay.push_back(wage);
}

void BuildStaff(WorkersManager& staff, const LicenseManager& licences, GameObject& screen) {
    ScrollView& list = ScrollList("StaffScroll", screen, 1);
    const std::string licence = licences.GetLicenseItemData(LicensesPrefs::WorkersLicense)->gameObject().name;
    try {
        for (const nlohmann::json& entry : Assets::LoadJson("staff.json")) AddStaffRow(staff, list, entry, licence);
        // Together with the order check in AddStaffRow, a count of three means that the values 0,
        // 1 and 2 each appear exactly once.
        if (staff.Items.size() != 3) throw std::invalid_argument("a row for each of the three workers is wanted");
    } catch (const std::exception& error) {
        throw std::invalid_argument(fmt::format("staff.json: {}", error.what()));
    }
}

void BuildBillRow(GameObject& root) {
    static const Sprite icon = sprites::TileIcon(Rgb(0xE8801F), sprites::Sheet);
    ShopRow& row =
        MakeShopRow(root, {"Rent for day {}", "The building, and a little for every room and machine", icon});
    auto& bill = root.AddComponent<BillItem>();
    // The day is a figure of the title, wherever the language puts it.
    bill.NameText = row.title;
    bill.PriceText = row.priceText;
    bill.button = row.button;
    bill.paid = row.owned;
    ShowTerm(*row.ownedText, "✔ Paid");
    // Asked of the bill at each call, since the row is built before its bill has a price.
    row.cost = [&bill] { return bill.price(); };
}

void BuildBills(const nlohmann::json& tuning, GameObject& screen) {
    auto& bills = GameObject::Create("BillsHandler").AddComponent<BillsHandler>();
    bills.GymRent = tuning.at("GymRent");
    bills.IncrementPerMach = tuning.at("IncrementPerMach");
    bills.Grid = &ScrollList("BillsScroll", screen, 1).content->transform();
    // Rows fill the grid from the bottom, so each further bill lies above the ones before it.
    bills.Grid->gameObject().GetComponent<GridLayout>()->startCorner = kBottomLeft;
    bills.ItemPrefab = "BillRow";
    SceneManager::RegisterTemplate(bills.ItemPrefab, BuildBillRow);
    // The tick below is a child of this label, so showing or hiding the one object covers both.
    bills.AllPaid =
        &Label("AllPaid", screen, {kMiddle, {0, -30}, {600, 40}}, "Nothing to pay", 26, kSlate).gameObject();
    Picture("Face", *bills.AllPaid, {kTop, {0, 92}, Vec2(80)}, sprites::GlyphIcon(kGreen, "✔"));
}

}  // namespace

void BuildStoreScreens(Hospital& hospital) {
    const auto& screens = hospital.tablet.Screens;
    BuildMachineStore(*screens[TabletHandler::kMachines]);
    const LicenseManager& licences = BuildLicences(hospital, *screens[TabletHandler::kLicences]);
    BuildStaff(hospital.staff, licences, *screens[TabletHandler::kStaff]);
    BuildBills(hospital.tuning, *screens[TabletHandler::kBills]);
}

}  // namespace game

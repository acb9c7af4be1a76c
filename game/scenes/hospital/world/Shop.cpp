/*
 * Builds the shop corner and the tablet's product list from one product file. Each entry becomes a
 * catalogue item, a registered unit template and a buyable row, and the finished catalogue then
 * gives the counter view one button per product. The visible pieces hang under a corner node that
 * is turned half round, so positions in the helpers are local to it. The catalogue has to be
 * filled before the counter view is built, and the racks before the later two are hidden.
 */
#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Products.h"
#include "game/scenes/kit/ShopRow.h"
#include "game/store/GymShopManager.h"
#include "game/store/ItemsManager.h"
#include "game/store/productShopManager.h"

namespace game {
namespace {

using namespace palette;

// In the corner's own space the hall lies towards +z, and the racks stand against the wall behind the counter.
constexpr float kRackLine = -2.46f;
constexpr float kRackWidth = 1.4f;
constexpr float kShelves[] = {1.62f, 1.2f, 0.78f};
// Integer division drops a remainder, so the capacity has to be a multiple of the three shelves
// for a rack to get a slot for every unit.
constexpr int kUnitsPerShelf = RackItem::kCapacity / std::size(kShelves);

// Turns one JSON entry into catalogue data and registers the template that makes its units. The
// prefab name is "Unit." plus the item's text, so it stays unique only while each item appears
// once in the file. The model is captured by value because the lambda runs after this call has
// returned. A missing name or price throws from `at`.
ItemsData ReadProduct(const nlohmann::json& entry) {
    const auto item = Member<StoreItem>(entry, "item");
    const std::string prefab = "Unit." + ToString(item);
    SceneManager::RegisterTemplate(prefab, [model = ProductModel(item)](GameObject& unit) {
        unit.AddComponent<MeshRenderer>(model).castShadows = false;
    });
    return {item, entry.at("name"), entry.at("price"), ProductIcon(item), prefab};
}

RackItem& BuildRack(GameObject& shop, int id, float x, Color color) {
    MeshBuilder mesh;
    mesh.Box({0, 1.05f, -0.19f}, {kRackWidth, 2.1f, 0.03f}, Lerp(color, kWhite, 0.72f))
        .Box({0, 0.38f, 0}, {kRackWidth, 0.76f, 0.38f}, kPaper)
        .Box({0, 2.12f, 0}, {kRackWidth + 0.1f, 0.14f, 0.44f}, color);
    for (const float side : {-1.f, 1.f})
        mesh.Box({side * kRackWidth / 2, 1.05f, 0}, {0.05f, 2.1f, 0.42f}, kWood)
            .Box({side * 0.33f, 0.38f, 0.19f}, {0.6f, 0.58f, 0.02f}, Lerp(color, kWhite, 0.4f));
    // A board is 0.03 thick and centred 0.015 below `y`, so its upper face lies at `y` itself: the
    // shelf at 1.62 fills 1.59 to 1.62. The slots below use the same `y` and therefore rest on the
    // board.
    for (const float y : kShelves)
        mesh.Box({0, y - 0.015f, 0}, {kRackWidth, 0.03f, 0.38f}, kPaper)
            .Box({0, y - 0.025f, 0.2f}, {kRackWidth, 0.05f, 0.015f}, color);
    GameObject& object = Prop(fmt::format("Rack {}", id), shop, mesh, {x, 0, kRackLine});
    Obstacle(object, {0, 1.1f, 0}, {kRackWidth, 2.2f, 0.4f});
    MakeInteractable(object, "Rack", Shape::Box({kRackWidth, 2.2f, 0.46f}, {0, 1.1f, 0}));

    auto& rack = object.AddComponent<RackItem>();
    rack.rackId = id;
    rack.Purchased = true;  // the licence that shows it has paid for it
    // Slots are filled from the top shelf down and from +x to -x, which fixes their index order.
    // With four to a shelf they fall at 0.48, 0.16, -0.16 and -0.48, centred on the rack; another
    // number per shelf needs another start and spacing.
    for (const float y : kShelves)
        for (float place = 0; place < kUnitsPerShelf; ++place)
            rack.slots.emplace_back(Point("Slot", object, {0.48f - 0.32f * place, y, 0.07f}));
    return rack;
}

GameObject& BuildCounter(GameObject& corner) {
    MeshBuilder mesh;
    mesh.Box({0, 0.52f, 0}, {2.6f, 0.88f, 0.7f}, kAmber)
        .Box({0, 0.04f, 0}, {2.5f, 0.08f, 0.6f}, kSlate)
        .Box({0, 0.98f, 0}, {2.8f, 0.06f, 0.85f}, kPaper)
        .Box({0, 0.55f, 0.35f}, {2.2f, 0.46f, 0.03f}, kDarkWood);
    // `At` moves the origin for the parts that follow. The counter's top is centred at 0.98 and
    // 0.06 thick, so 1.01 sets the till right on its surface, turned by 20 degrees.
    mesh.At({-1.02f, 1.01f, -0.05f}, {0, 20, 0})
        .Box({0, 0.04f, 0}, {0.4f, 0.08f, 0.34f}, kSlate)
        .Box({0, 0.19f, 0.08f}, {0.3f, 0.2f, 0.04f}, kInk)
        .Box({0, 0.21f, 0.1f}, {0.24f, 0.09f, 0.01f}, Rgb(0x52FF9A));
    GameObject& counter = Prop("ProteinShopThings", corner, mesh);
    Lettering(counter, "Drinks & snacks", {0, 0.55f, 0.37f}, 0, 0.26f, kWhite);
    Sign(counter, "SHOP", {0, 2.62f, -2.65f}, 0, {1.8f, 0.5f}, kAmber);
    FloorShadow(counter, {}, {4, 1.8f});
    Obstacle(counter, {0, 0.5f, 0}, {2.6f, 1, 0.7f});
    // The box that rays hit is 1.5 high against 1 for the obstacle, so aiming at the till on top
    // still finds the counter.
    MakeInteractable(counter, "ShopCounter", Shape::Box({2.8f, 1.5f, 0.85f}, {0, 0.75f, 0}));
    return counter;
}

GameObject& BuildLockedSign(GameObject& corner) {
    MeshBuilder mesh;
    for (const float x : {-1.1f, 1.1f})
        mesh.Cylinder({x, 0, -0.06f}, {x, 1.8f, -0.06f}, 0.03f, kSteel)
            .Cylinder({x, 0, -0.06f}, {x, 0.04f, -0.06f}, 0.2f, kSlate);
    AddPadlock(mesh, {0, 1.85f, 0});
    GameObject& stand = Prop("ProteinShopCanvas", corner, mesh);
    Sign(stand, "SHOP LOCKED", {0, 1.5f, 0}, 0, {2.4f, 0.5f}, kSlate);
    return stand;
}

// Makes one product's button and puts the option component on the same object. The quantity and
// price labels start blank; the component holds pointers to them so that they can be filled in
// later.
productOption& ProductButton(GameObject& tray, const ItemsData& product) {
    Button& button = PushButton("Option " + ToString(product.item), tray, {}, "", kPaper);
    GameObject& face = button.gameObject();
    Picture("Icon", face, {kTop, {0, -8}, Vec2(80)}, product.icon);
    Label("Name", face, {kBottom, {0, 32}, {150, 22}}, product.Name, 16, kInk);
    GameObject& stock = Card("Stock", face, {kTopRight, {-6, -6}, {40, 30}}, kTeal);

    auto& option = face.AddComponent<productOption>();
    option.ItemType = product.item;
    option.button = &button;
    option.QuantityText = &Label("QuantityText", stock, {}, "", 18);
    option.SellingPriceText = &Label("SellingPriceText", face, {kBottom, {0, 8}, {150, 24}}, "", 19, Rgb(0x1E8A4C));
    return option;
}

// Builds the close-up seen from behind the customer's side: a hidden camera with its stock panel
// as a child. It turns 180 degrees to look towards -z at the racks and tips down by 13.
void BuildCounterView(GymShopManager& shop, const ItemsManager& catalogue) {
    GameObject& eye = *Hidden(Node("ShopCamera", &shop.gameObject(), {0, 1.7f, 1}, {13, 180, 0}));
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 46;
    camera.depth = 1;
    shop.CounterCamera = &eye;

    // Below the camera, so the whole view comes and goes with it.
    GameObject& view = GameObject::Create("ShopView", &eye);
    view.AddComponent<Canvas>();
    // Wide enough to back the buttons at its right end as well, whatever stands behind them.
    GameObject& desk = Card("ShopStock", view, {kBottom, {19, 24}, {1210, 204}});
    shop.WaitingScreen = &Label("ShopWaitingScreen", desk, {kTopLeft, {20, -8}, {400, 30}}, "Waiting for customers", 18,
                                kMint, Text::Align::Left)
                              .gameObject();
    Label("Hint", desk, {kTopRight, {-20, -8}, {500, 30}}, "Tap a product that has run out to reorder it", 16, kSteel,
          Text::Align::Right);
    GameObject& tray = Widget("Options", desk, {kTopLeft, {11, -42}, {974, 150}});
    auto& grid = tray.AddComponent<GridLayout>();
    // Six cells of 154 with five gaps of 10 make 974, the width of the tray. The tray is one cell
    // high, so a seventh product would need a taller tray and desk.
    grid.cellSize = {154, 150};
    grid.spacing = Vec2(10);
    grid.columns = 6;
    // Buttons are added in catalogue order, so an index into `ProductsOption` matches the same
    // index in `Items`.
    for (const ItemsData& product : catalogue.Items) shop.ProductsOption.emplace_back(&ProductButton(tray, product));

    Image& blocker = Picture("ShopTouchProtection", desk, {}, sprites::Panel(), {0, 0, 0, 0.35f});
    // A raycast target takes the taps that would otherwise reach the buttons, so showing or hiding
    // this one picture locks or frees the whole desk.
    blocker.raycastTarget = true;
    shop.TouchProtection = &blocker.gameObject();
}

ShopProductItem& AddPackRow(ScrollView& list, const ItemsData& product, LicensesPrefs licence) {
    ShopRow& row = AddShopRow(list, {product.Name, "", product.icon});
    auto& pack = row.gameObject().AddComponent<ShopProductItem>();
    pack.ItemType = product.item;
    pack.licenceReq = licence;
    pack.Button = row.button;
    pack.BuyButton = row.badge;
    pack.Lock = row.lock;
    pack.packprice = row.priceText;
    // The price is read through the reference at each call, so the row follows later changes to
    // `Price`. The pack sits on the row's own object.
    row.cost = [&pack] { return pack.Price; };
    pack.lockText = row.lockText;
    // `Quantity` is put into the text once, here. A later change to it would not reach this line,
    // unlike the unit price, which has a label of its own.
    ShowTerm(*row.subtitle, "Pack of {}\nUnit price", {std::to_string(pack.Quantity)});
    pack.sellingPrice = &Label("sellingPrice", row.subtitle->gameObject(), {kMidLeft, {98, -9}, {80, 20}}, "", 15, kInk,
                               Text::Align::Left);
    return pack;
}

}  // namespace

void BuildShop(Hospital& hospital) {
    auto& catalogue = GameObject::Create("ItemsManager").AddComponent<ItemsManager>();
    auto& store = GameObject::Create("productShopManager").AddComponent<productShopManager>();
    ScrollView& list = ScrollList("ProductList", *hospital.tablet.Screens[TabletHandler::kProducts], 2, 132);
    for (const auto& entry : Assets::LoadJson("products.json")) {
        // The reference is used only within this pass, since adding the next item can move the
        // stored ones.
        const ItemsData& product = catalogue.Items.emplace_back(ReadProduct(entry));
        store.items.emplace_back(&AddPackRow(list, product, Member<LicensesPrefs>(entry, "licence")));
    }
    BuildDeliveries(hospital, store);

    GameObject& corner = Node("ShopCorner", &hospital.site, {9.8f, 0, 6.2f}, {0, 180, 0});
    GameObject& counter = BuildCounter(corner);
    hospital.gym.ProteinShopThings = &counter;
    hospital.gym.ProteinShopCanvas = &BuildLockedSign(corner);

    auto& shop = counter.AddComponent<GymShopManager>();
    // Each rack's id equals its index in `Racks`. They stand 1.55 apart and are 1.4 wide, which
    // leaves gaps of 0.15. As children of the counter they are shown and hidden along with it.
    shop.Racks = {&BuildRack(counter, 0, 0, kAmber), &BuildRack(counter, 1, 1.55f, kTeal),
                  &BuildRack(counter, 2, -1.55f, kViolet)};
    // The second and third racks start hidden but stay in `Racks`, so code that walks the list
    // meets them too.
    shop.Rack2 = Hidden(shop.Racks[1]->gameObject());
    shop.Rack3 = Hidden(shop.Racks[2]->gameObject());
    BuildCounterView(shop, catalogue);
}

}  // namespace game

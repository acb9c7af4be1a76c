/*
 * Builds the marketing screen and the billboards it sells, both from billboards.json: each entry
 * yields a row on the tablet and a board standing outdoors. The manager's lists are filled in
 * step, so the index that a row's button passes to PlaceAd finds the price, advert and icon of the
 * same entry. The advert is a child lying over a blank board, and it is the advert that the
 * manager keeps.
 */
#include "engine/platform/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Shapes.h"
#include "game/scenes/kit/ShopRow.h"
#include "game/store/MarketingManager.h"

namespace game {
namespace {

using namespace palette;

/// Returns its advert.
GameObject& BuildBillboard(Hospital& hospital, const nlohmann::json& entry) {
    const auto at = entry.at("at").get<std::array<float, 3>>();
    const float width = entry.at("width"), height = width * 0.45f, legs = entry.at("legs");
    const std::string slogan = entry.at("slogan");

    // It faces -z, across the street to the hospital.
    MeshBuilder mesh;
    mesh.Box({}, {width + 0.3f, height + 0.3f, 0.2f}, kSlate).Box({0, 0, -0.1f}, {width, height, 0.06f}, Rgb(0xDDE2E4));
    // The board's origin is its centre, so a leg's centre lies half of both heights below it. With
    // a width of 8 the height is 3.6, and legs of 3 run from -1.8 to -4.8; such a board needs 4.8
    // as the middle figure of "at" to stand on the ground.
    for (const float x : {-width / 3, width / 3}) mesh.Box({x, -(height + legs) / 2, 0}, {0.25f, legs, 0.18f}, kSlate);
    GameObject& board = Prop("Billboard", hospital.site, mesh, {at[0], at[1], at[2]}, {}, hospital.outdoors);
    Lettering(board, "YOUR AD HERE", {0, 0, -0.16f}, 180, height * 0.24f, Rgb(0x8795A0));

    mesh.Box({}, {width, height, 0.06f}, ParseColor(entry.at("color").get<std::string>()))
        .Box({0, -height * 0.44f, -0.03f}, {width, height * 0.12f, 0.04f}, kAmber);
    // Depths step towards the viewer at -z. The blank board's writing is at -0.16, the advert's
    // panel fills -0.19 to -0.25 and so covers it, and the logo and lettering come to -0.30.
    GameObject& ad = Prop("Advert", board, mesh, {0, 0, -0.22f}, {}, Glowing());
    Node("AdvertLogo", &ad, {-width * 0.3f, height * 0.05f, -0.08f})
        .AddComponent<SpriteRenderer>(nullptr, Vec2(height * 0.7f));
    Lettering(ad, "HOSPITAL", {width * 0.18f, height * 0.2f, -0.08f}, 180, height * 0.26f, kWhite);
    Lettering(ad, slogan, {width * 0.18f, -height * 0.1f, -0.08f}, 180, height * 0.18f, Rgb(0xFFE9A8));
    return ad;
}

/// A board on its legs, blank or with a cross and two lines of writing.
Sprite BillboardIcon(Color color, bool advertised) {
    return sprites::TileIcon(color, [advertised](Vec2 p) {
        const float board = sprites::Box(p - Vec2(0, 0.18f), {0.7f, 0.42f}, 0.08f);
        const float legs = sprites::Box({std::abs(p.x) - 0.38f, p.y + 0.4f}, {0.06f, 0.24f}, 0.02f);
        // Multiplying the point by 2.4 shrinks the cross, and dividing the result turns it back
        // into a true distance. The absolute value mirrors one line of writing into two, at y =
        // 0.30 and 0.06.
        const float advert = std::min(sprites::Cross((p - Vec2(-0.32f, 0.18f)) * 2.4f) / 2.4f,
                                      sprites::Box({p.x - 0.3f, std::abs(p.y - 0.18f) - 0.12f}, {0.25f, 0.05f}, 0.04f));
        // The advert is cut out of the board. For a blank one, -1 changes nothing, because no
        // point is deeper inside the board than 0.42.
        return std::max(std::min(board, legs), advertised ? -advert : -1);
    });
}

}  // namespace

void BuildMarketing(Hospital& hospital) {
    auto& marketing = GameObject::Create("MarketingManager").AddComponent<MarketingManager>();
    ScrollView& list = ScrollList("BillboardList", *hospital.tablet.Screens[TabletHandler::kMarketing], 1, 132);
    const Sprite blank = BillboardIcon(kSteel, false);
    for (int index = 0; const auto& entry : Assets::LoadJson("billboards.json")) {
        const int price = entry.at("price");
        ShopRow& row = AddShopRow(list, {entry.at("name"), entry.at("about"), blank, static_cast<float>(price)});
        // The capture copies the index and then advances it, once for each entry.
        row.button->onClick.AddPersistent([&marketing, billBoard = index++] { marketing.PlaceAd(billBoard); });
        marketing.billBoardPrices.push_back(price);
        marketing.billBoardAd.emplace_back(&BuildBillboard(hospital, entry));
        marketing.TabbillBoardPricesText.push_back(row.priceText);
        marketing.Tabpurchased.push_back(row.owned);
        marketing.TabbillBoardimgs.push_back(row.icon);
        // Kept for the manager to use in place of the blank icon, which all rows share at first.
        marketing.billBoardAdSprites.push_back(BillboardIcon(ParseColor(entry.at("color").get<std::string>()), true));
    }
}

}  // namespace game

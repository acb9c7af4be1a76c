/*
 * Builds the rows that offer something and the scrolling list that holds them. `ScrollList` makes
 * the view, its grid and its bar; `AddShopRow` then creates an object under the list's content and
 * `MakeShopRow` fills it with parts. After that the row polls: `LateUpdate` reads which marks are
 * active and what the cost is, and recolours to match. Code that changes a row therefore only
 * toggles objects or replaces `cost`.
 */
#include "game/scenes/kit/ShopRow.h"

#include "engine/ui/GridLayout.h"
#include "game/core/GymManager.h"
#include "game/scenes/kit/Shapes.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

constexpr float kGap = 10;
constexpr float kBarRoom = 20;
const Color kOwnedColor = Rgb(0xD2F3DD);

/// A label from the row's icon to its badge.
Text& Line(const char* name, GameObject& row, float y, float height, std::string text, float fontSize, Color color) {
    Text& label = Label(name, row, {kMidLeft, {98, y}, {-270, height}}, std::move(text), fontSize, color, Align::Left);
    // Stretching the right anchor makes the width relative: the label is 270 narrower than the
    // row. It starts at 98 and so ends 172 short of the right edge, clear of the lock, which
    // reaches 166 in.
    label.gameObject().GetComponent<RectTransform>()->anchorMax.x = 1;
    return label;
}

/// An unseen widget that takes touches.
GameObject& TouchArea(GameObject& widget) {
    auto& image = widget.AddComponent<Image>();
    image.color = Color(0);
    image.raycastTarget = true;
    return widget;
}

void AddScrollBar(ScrollView& list, GameObject& parent) {
    GameObject& bar = TouchArea(Widget("ScrollBar", parent));
    auto& track = *bar.GetComponent<RectTransform>();
    // The widget was made to fill its parent. Moving the left anchor and the pivot to the right
    // edge turns it into a full-height strip, 16 wide.
    track.anchorMin.x = track.pivot.x = 1;
    track.sizeDelta.x = kBarRoom - 4;
    Card("Track", bar, {}, Rgb(0xC9D8DE)).GetComponent<RectTransform>()->sizeDelta.x = -6;
    list.thumb = Card("Thumb", bar, {}, kTeal).GetComponent<RectTransform>();
    list.thumb->sizeDelta.x = -6;
    bar.AddComponent<EventTrigger>().drag.AddPersistent([&list, &track](const PointerEventData& data) {
        // Scales the pointer's travel from track to content: 50 along a track of 500 moves a
        // content of 2000 by 200. The handler holds references to the list and the track, so both
        // must live as long as the bar.
        list.ScrollBy(-data.delta.y / track.screenRect().size().y * list.content->size().y);
    });
}

}  // namespace

// The lock outranks the owned mark when both are active. `cost` is called on each run, so it must
// hold a function before the row is first enabled.
void ShopRow::LateUpdate() {
    const bool locked = lock->activeSelf();
    background->color = locked ? Rgb(0xD3DDE2) : owned->activeSelf() ? kOwnedColor : kWhite;
    icon->color.a = locked ? 0.5f : 1;
    badge->GetComponent<Image>()->color = GymManager::Cash() >= cost() ? kGreen : Rgb(0xD98A8C);
}

ShopRow& MakeShopRow(GameObject& object, const Offer& offer) {
    // Painted at the first call and shared by the rows made afterwards.
    static const Sprite padlock = sprites::Draw(32, sprites::Padlock, kWhite);
    // Hidden until it is whole, because a row made during play wakes at once.
    const bool shown = object.activeSelf();
    Hide(&object);
    auto& row = object.AddComponent<ShopRow>();
    object.AddComponent<RectTransform>();
    row.button = &TouchArea(object).AddComponent<Button>();
    // The icon and both managers are looked up at the click, so an icon replaced later still
    // reaches the panel.
    row.button->onClick.AddPersistent([&row] {
        SfxManager::instance->ButtonClick();
        UIManager::instance->purchasePanelIcon->sprite = row.icon->sprite;
    });
    row.background = &Picture("Background", object, {}, sprites::Panel());
    row.icon = &Picture("Icon", object, {kMidLeft, {10, 0}, Vec2(76)}, offer.icon);
    row.title = &Line("Title", object, 21, 28, offer.title, 20, kInk);
    row.subtitle = &Line("Subtitle", object, -15, 42, offer.subtitle, 15, kSlate);
    row.subtitle->bold = false;

    const Spot right{kMidRight, {-12, 0}, {132, 50}};
    // Keeps its own copy of the price, because `offer` may be a temporary, as the default argument
    // is.
    row.cost = [price = offer.price] { return price; };
    row.badge = &Card("PriceBadge", object, right, kGreen);
    row.priceText = &Label("PriceText", *row.badge, {}, Format::General(offer.price) + "$", 22);
    // Two units larger than the badge on each side, so that no green shows around it.
    row.owned = Hidden(Card("OwnedMark", object, {kMidRight, {-10, 0}, {136, 54}}, kOwnedColor));
    row.ownedText = &Label("OwnedText", *row.owned, {}, "✔ Owned", 21, Rgb(0x1E8A4C));
    row.lock = Hidden(Card("Lock", object, {kMidRight, {-10, 0}, {156, 72}}, kSlate));
    row.lockText = &Label("LockText", *row.lock, {kMidRight, {-6, 0}, {110, 68}}, "", 14);
    Picture("Padlock", *row.lock, {kMidLeft, {8, 0}, Vec2(32)}, padlock, kAmber);
    // Puts back the state found on entry, so a template that came in hidden stays hidden.
    Show(&object, shown);
    return row;
}

ShopRow& AddShopRow(ScrollView& list, const Offer& offer) {
    return MakeShopRow(GameObject::Create(offer.title, &list.content->gameObject()), offer);
}

ScrollView& ScrollList(std::string name, GameObject& parent, int columns, float rowHeight) {
    // The width is read once, so the parent must have its size before the list is built.
    const float width = parent.GetComponent<RectTransform>()->size().x - kBarRoom;
    GameObject& view = TouchArea(Widget(std::move(name), parent));
    auto& list = view.AddComponent<ScrollView>();
    GameObject& content = Widget("Content", view, {kTopLeft, {}, {width, 0}});
    list.content = content.GetComponent<RectTransform>();
    auto& grid = content.AddComponent<GridLayout>();
    grid.columns = columns;
    grid.spacing = Vec2(kGap);
    // Fits the columns and the gaps between them exactly into the width: for 640 and two columns,
    // 650 / 2 - 10 = 315, and 315 + 10 + 315 = 640. `columns` must be at least 1.
    grid.cellSize = {(width + kGap) / static_cast<float>(columns) - kGap, rowHeight};
    AddScrollBar(list, parent);
    return list;
}

}  // namespace game

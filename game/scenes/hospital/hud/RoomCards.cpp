/*
 * Builds a sale card for each of the hospital's rooms, stacked downwards in a view. A card holds
 * three faces, owned, for sale and locked, whose parts are stored in its RoomPurchase. The first
 * room of a kind also puts a fee tag on that kind's button in the view, and every card adds a line
 * to its level's news. The rooms and those buttons must exist beforehand.
 */
#include "game/core/CashCounterButton.h"
#include "game/core/HospitalRoom.h"
#include "game/core/RoomPurchase.h"
#include "game/scenes/hospital/Builders.h"
#include "game/scenes/kit/Shapes.h"
#include "game/scenes/kit/Widgets.h"

namespace game {
namespace {

using namespace palette;
using Align = Text::Align;

const Vec2 kCardSize{252, 124};
const Spot kIconSpot{kTopLeft, {10, -10}, Vec2(56)};
const Spot kFootSpot{kBottomRight, {-10, 10}, {140, 42}};

Image& Padlock(GameObject& parent, Spot spot) {
    static const Sprite padlock = sprites::Draw(32, sprites::Padlock, kWhite);
    return Picture("Padlock", parent, spot, padlock, kAmber);
}

void AddBuyFace(RoomPurchase& card, GameObject& board) {
    card.purchasedObj = &Widget("ForSale", board);
    card.roomPurchaseBtn = &PushButton("Buy " + card.id, *card.purchasedObj, kFootSpot, "", kGreen);
    GameObject& button = card.roomPurchaseBtn->gameObject();
    // One line with its price, however long the language's verb.
    card.roomPrice = &Label("Price", button, {kMiddle, {}, {128, 40}}, "", 18);
    card.roomPrice->shrinkToFit = true;

    // The offset puts the finger's left edge 84 - 70 = 14 past the right edge of the button.
    Text& finger = Label("Finger", button, {kMidRight, {84, 0}, Vec2(70)}, "☚", 64, kAmber);
    finger.shadow = true;
    card.finger = &finger.gameObject();
    tween::Scale(finger.transform(), Vec3(1.2f), 0.5f).SetLoops(-1, LoopType::Yoyo);
}

/// Covers the rest of the card.
void AddLockedFace(RoomPurchase& card, GameObject& board) {
    GameObject& face = Card("LockedFace", board, {}, kSlate);
    card.lockedObj = &face;
    card.icon2 = &Picture("Icon", face, kIconSpot, nullptr, {1, 1, 1, 0.55f});
    card.roomNameLockedText = &Label("Name", face, {kTopLeft, {76, -10}, {170, 56}}, "", 19, kWhite, Align::Left);
    Padlock(face, {kBottomLeft, {22, 15}, Vec2(32)});
    card.xpLevelText = &Label("Level", face, {kBottomLeft, {76, 10}, {160, 42}}, "", 19, kAmber, Align::Left);
}

void AddCard(RoomPurchase& card, GameObject& view, float y) {
    card.gameIcon = card.room->UiSprite;
    // Id 0 gives the type alone, Id 1 adds 2 and Id 2 adds 3.
    card.name = ToString(card.room->type) + (card.room->Id == 0 ? "" : fmt::format(" {}", card.room->Id + 1));
    GameObject& board = Card("Card " + card.id, view, {kTopLeft, {16, y}, kCardSize}, kPaper);
    card.icon1 = &Picture("Icon", board, kIconSpot, nullptr);
    card.roomNameUnlockText = &Label("Name", board, {kTopLeft, {76, -12}, {170, 28}}, "", 21, kInk, Align::Left);
    card.roomFeeText = &Label("Fee", board, {kTopLeft, {76, -40}, {60, 24}}, "", 17, Rgb(0x1E8A4C), Align::Left);
    Label("Caption", board, {kTopRight, {-6, -40}, {104, 24}}, "per patient", 15, kSlate, Align::Left).bold = false;
    card.roomLevelText = &Label("Level", board, {kBottomLeft, {12, 10}, {86, 42}}, "", 15, kSlate, Align::Left);
    card.unlockedObj = &Label("Owned", board, kFootSpot, "✔ Open", 20, Rgb(0x1E8A4C)).gameObject();
    AddBuyFace(card, board);
    // Added last, so that it lies over the other faces while shown.
    AddLockedFace(card, board);
}

/// The first card of a kind of room sets its fee, and opens its button.
void AddFeeTag(RoomPurchase& card, GameObject& button) {
    GameObject& pill = Card("FeeTag", button, {kTopRight, {6, 10}, {66, 28}}, kInk);
    auto& tag = pill.AddComponent<CashCounterButton>();
    tag.fee = card.fee;
    tag._priceText = &Label("Fee", pill, {}, "", 16, kAmber);
    tag._unLocked = &tag._priceText->gameObject();
    // The padlock hangs from this label, so hiding the label hides both.
    tag._levelText = &Label("Level", pill, {kMidRight, {-6, 0}, {26, 28}}, "", 16);
    tag._locked = &tag._levelText->gameObject();
    Padlock(*tag._locked, {kMidLeft, {-26, 0}, Vec2(26)});
    // Levels count from 0 in the data and from 1 on screen, so a reqXpLevel of 4 reads 5.
    tag.UpdateLevel(card.reqXpLevel + 1);
    tag.Lock();
    // The tag starts locked and opens through this listener, which holds it by reference, so the
    // tag must outlive the card's calls.
    card.callBack.AddPersistent([&tag] { tag.UnLock(); });
}

}  // namespace

void BuildRoomCards(Hospital& hospital, GameObject& view) {
    float y = -108;
    for (RoomPurchase* card : hospital.roomCards) {
        AddCard(*card, view, y);
        // Each step is 124 + 8 = 132, so the cards start at -108, -240, -372 and so on.
        y -= kCardSize.y + 8;
        if (card->room->Id == 0) AddFeeTag(*card, *view.FindChild(ToString(card->room->type) + "Button"));
        // Needs the name that AddCard has just set.
        AnnounceAtLevel(hospital, card->reqXpLevel, card->name + ", for sale at reception");
    }
}

}  // namespace game

/*
 * Fills a rack slot by slot, empties it from the last one, and mirrors product, count and purchase
 * in preferences under the rack's id. Start puts stored units back through the same PlaceItem that
 * the player's units go through, so both meet the same checks. itemCount is the number of units
 * and also the index of the next free slot.
 */
#include "game/store/RackItem.h"

#include "engine/core/SceneManager.h"
#include "game/player/PlayerManager.h"
#include "game/store/ItemsManager.h"
#include "game/store/Package.h"
#include "game/ui/SfxManager.h"

namespace game {
namespace {

/// The unit belongs to its slot from the start, so it can be taken off again in mid-air.
void FlyInto(Transform& slot, const std::string& prefab) {
    const Transform& hands = *PlayerManager::instance->PickupPoint;
    const Vec3 start = hands.position() + hands.forward() * 0.5f;
    // The midpoint of the flight, raised by 0.7: from height 1 to height 2 the unit passes through
    // 2.2.
    const Vec3 summit = (start + slot.position()) / 2.f + kUp * 0.7f;
    Transform& unit = Instantiate(prefab, start, slot.rotation(), &slot.gameObject()).transform();
    tween::Path(unit, {summit, slot.position()}, 0.65f);
    // A full turn ends at a local yaw of 0, in line with the slot.
    tween::Value(unit, 0, 360, 0.7f, [&unit](float yaw) { unit.SetLocalEulerAngles({0, yaw, 0}); });
}

}  // namespace

void RackItem::Start() {
    // A rack marked as bought in the scene needs no stored flag.
    Purchased = Purchased || Prefs::GetInt(PurchaseKey()) == 1;
    const auto product = static_cast<StoreItem>(Prefs::GetInt(ItemKey()));
    // A product that is not in the catalogue allows no units, because PlaceItem needs its prefab.
    const int most = ItemsManager::instance->GetItemData(product) ? kCapacity : 0;
    const int count = Prefs::GetInt(CountKey(), 0, {0, most});
    // Placing keeps the larger count, so a wrong one would come back as free stock.
    Prefs::SetInt(CountKey(), count);
    for (int i = 0; i < count; ++i) PlaceItem(product);
}

bool RackItem::PlaceItem(StoreItem product) {
    // The first unit decides the product; until the rack is empty again, others are refused.
    if (!Purchased || itemCount >= kCapacity || (itemCount > 0 && product != item)) return false;
    item = product;
    if (const Package* box = PlayerManager::instance->package) box->animator->SetBool("Open", true);
    // With 3 units on the rack, the new one goes to slot 3 and the count becomes 4.
    FlyInto(*slots.at(itemCount++), ItemsManager::instance->GetItemData(item)->Prefab);
    Prefs::SetInt(ItemKey(), static_cast<int>(item));
    // While Start puts back 5 units, the first would otherwise overwrite the stored 5 with 1. In
    // play the stored count simply rises with itemCount.
    Prefs::SetInt(CountKey(), std::max(Prefs::GetInt(CountKey()), itemCount));
    SfxManager::instance->Play(SfxManager::instance->placeItem);
    return true;
}

void RackItem::RemoveItem() {
    if (itemCount == 0) return;
    // The lowered count is also the index of the last filled slot: with 4 units it stores 3 and
    // clears slot 3.
    Prefs::SetInt(CountKey(), --itemCount);
    for (const Transform* unit : slots[itemCount]->children()) Destroy(&unit->gameObject());
    // Frees the rack for a different product.
    if (itemCount == 0) item = StoreItem::none;
}

void RackItem::RackPurchased() {
    Purchased = true;
    SfxManager::instance->Play(SfxManager::instance->checkout);
    Prefs::SetInt(PurchaseKey(), 1);
}

}  // namespace game

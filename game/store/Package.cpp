#include "game/store/Package.h"

#include "game/store/ItemsManager.h"

namespace game {
namespace {

// Well under the floor: a box down here has slipped out of the world.
constexpr float kLostHeight = -2;

}  // namespace

void Package::MakePackage(StoreItem product, int units) {
    item = product;
    quantity = units;
    icon->sharedMaterial->texture = ItemsManager::instance->GetItemData(item)->icon;
    WriteLabels();
}

void Package::RemoveItem() {
    --quantity;
    WriteLabels();
}

void Package::WriteLabels() {
    NameText->text = ToString(item);
    QuantityText->text = fmt::format("x{}", quantity);
}

void Package::FixedUpdate() {
    if (transform().position().y > kLostHeight) return;
    transform().SetPosition(deliveredAt_);
    ShowAfresh(gameObject());  // and so at rest
}

}  // namespace game

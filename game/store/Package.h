#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "game/Common.h"

namespace game {

/// A box of one product.
class Package final : public Component {
public:
    /// Fills a new box.
    void MakePackage(StoreItem product, int units);
    void RemoveItem();

    void Awake() override { deliveredAt_ = transform().position(); }
    void FixedUpdate() override;

    StoreItem item = StoreItem::none;
    int quantity = 0;
    Ref<TextMesh> NameText, QuantityText;
    Ref<Renderer> icon;
    /// Its "Open" lifts the flaps.
    Ref<Animator> animator;
    /// Not picked up yet.
    bool JustDelivered = true;

private:
    void WriteLabels();

    Vec3 deliveredAt_{0};
};

}  // namespace game

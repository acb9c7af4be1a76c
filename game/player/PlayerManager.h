#pragma once

#include "engine/physics/Rigidbody.h"
#include "game/Common.h"

namespace game {

class CameraLook;
class Package;
class RackItem;

/// What the player has in hand.
class PlayerManager final : public Component {
public:
    static inline Ref<PlayerManager> instance;

    void PickUpPackage(GameObject& box);
    void DropPackage();
    void PlaceItemInRack(RackItem& rack);
    /// Sends the item flying into the bin.
    void PickGarbage(GameObject& item);
    void DisposeGarbage();

    void Awake() override { instance = this; }

    Ref<GameObject> GarbageCan;
    Ref<CameraLook> cameraLook;
    Ref<Package> package;
    Ref<Transform> PickupPoint;
    Ref<GameObject> garbage_item;
    ToolsType EquipedTool = ToolsType::Hands;
    /// The hands are busy, with whatever it is.
    bool HoldingSomthing = false;
    Ref<Rigidbody> pkgRb;

private:
    void Grab(GameObject& thing, Transform& holder);
};

}  // namespace game

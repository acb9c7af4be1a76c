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
    /// Throws the box at the trash point, where it is lost.
    void DisposePackage();
    static void AnimateProjectile(Transform& item, Vec3 target, float duration);
    /// Sends the item flying into the bin.
    void PickGarbage(GameObject& item);
    void DisposeGarbage();
    /// Frees the hands, unless they still hold a box, garbage or a tool.
    void RefreshHands();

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
    /// Comes and goes with the drop button.
    Ref<Button> ThrowButton;

private:
    void Grab(GameObject& thing, Transform& holder);
    /// Takes the box out of the hands, which stay busy until LetGo.
    GameObject& ReleaseBox();
    /// Has the ray offer afresh what emptied hands can do.
    void LetGo();
    void ShowBoxButtons(bool shown) const;
    bool HasBoxInHand() const { return package && !flight_.IsActive(); }

    Tween lift_;
    /// Runs for as long as a bag or a thrown box is in the air.
    Tween flight_;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

class BrainSurgery;
class RoomDoor;
class SignBoard;
class TransplantSurgery;

/// One seat of a waiting area.
struct WaitingSpots {
    Ref<Transform> position;
    bool available = true;
};

/// A treatment room, a waiting area or a machine.
class HospitalRoom final : public Component {
public:
    static constexpr int kFullHealth = 3;

    /// Stored wear. It has no lower bound; at 0 or less the entry needs repair.
    int health() const { return Prefs::GetInt(HealthKey(), kFullHealth); }
    void SetHealth(int value);

    /// Sets whether it is occupied.
    void RoomStatus(bool status);
    void Purchase();
    /// Shows the bought state in the scene.
    void OnPurchased();

    /// Hands out the first free seat, or none when the area is full.
    WaitingSpots* SpotInRoom();
    void LeaveRoom(WaitingSpots& waitingSpot);
    bool HasFreeSpot() const;

    void Awake() override { purchasedPref = fmt::format("{}_purchased_{}", ToString(type), Id); }
    void Start() override { OnPurchased(); }

    int Id = 0;
    RoomType type = RoomType::Clinic;
    Ref<GameObject> lockObj;
    bool isOccupied = false;
    Ref<Transform> pos, layingPos, sitingPos, layingCheckupPos;
    /// Where a lying patient gets up to.
    Ref<Transform> standUpPos;
    bool isPurchased = false;
    bool isRepaired = true;
    bool isRoom = true;
    LicensesPrefs License = LicensesPrefs::none;
    Ref<RoomDoor> door;
    Ref<GameObject> repairParticle, objectToUnlock;
    int waitingPosCount = 0;
    std::vector<WaitingSpots> waitingSpotsList;
    float PurchasePrice = 0;
    std::vector<Ref<GameObject>> thingToOff;
    Ref<GameObject> Model, Locked, RepairError;
    Sprite UiSprite;
    /// Its line in the store.
    std::string about;
    std::string purchasedPref;
    Ref<SignBoard> signBoard;
    Ref<BrainSurgery> brainBody;
    Ref<TransplantSurgery> transplantBody;

private:
    std::string HealthKey() const { return fmt::format("{}{}_Health", ToString(type), Id); }
    void SetUp();
    void UpdateRepairNeed();
};

}  // namespace game

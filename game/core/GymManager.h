#pragma once

#include "engine/render/Light.h"
#include "game/Common.h"

namespace game {

class HospitalRoom;
class Patient;

/// One row of the spawn table.
struct RoomPatients {
    RoomType Type = RoomType::None;
    /// Template names.
    std::vector<std::string> patients;
};

struct Configs {
    float dialogueButtonScale = 0.6f;
    float dialogueButtonTime = 0.2f;
    float dialogueSpeed = 0.8f;
    float patientLayingHeightClinic = 0;
    float patientLayingHeightPsycatrist = 0;
};

/// The hospital's manager: the rooms, the front doors, the patients' arrival, the wallet and the working day.
class GymManager final : public Component {
public:
    static inline Ref<GymManager> instance;

    GymManager() { RegisterInvokable("ClearCustomers", &GymManager::ClearCustomers); }

    static float Cash() { return Prefs::GetFloat("GymCash"); }
    /// Never refuses: whoever spends tests the price first.
    static void SetCash(float cash);

    /// Opens or closes the front doors. They stay open while any patient is in.
    void ShopStatus(bool open);
    Routine GenerateCustomers();
    void GenerateCustomerNow();
    void SkipCustomerWait() { GenerateCustomerNow(); }
    /// Not in the tutorial, through closed doors or into a full house.
    bool CanSkipCustomerWait() const;
    void CustomersStatus(bool enable);
    /// Whether a bought waiting area has a free seat.
    bool IsRoomAvailable() const;
    void AddToPurchasedMachine(HospitalRoom& room);
    void DayStarted();
    void DayEnded();
    /// Empties the counters' queues; the patients leave on their own.
    void ClearCustomers();
    void CounterMessage(const std::string& messege);
    /// Hides the display for the length of a cut-scene.
    static Routine Level3Anim(float wait);
    void PlayerReset();
    void ChristmasEvent(bool status);

    void Awake() override { instance = this; }
    void Start() override;

    std::vector<Ref<HospitalRoom>> Machines, PurchasedMachines;
    Ref<Transform> CashCounterQueue, spwanPoint;
    Configs configs;
    Ref<Text> Message;
    Ref<Transform> moveOutTransform;
    std::vector<RoomPatients> customerPrefabs1;
    std::vector<Ref<Patient>> CustomersSpawned;
    bool IsTutorial = false;
    bool stopCustomers = false;
    Ref<GameObject> clouds, GymWall, PoolWall, GymExpansionTimeline, PoolExpansionTimeline;
    Ref<GameObject> ProteinShopThings, ProteinShopCanvas, ExpansionGarbage;
    std::vector<Ref<GameObject>> expansionDirts, expansionSmells, expansionTrash;
    Ref<GameObject> PlayerObject;
    Ref<Light> MainLight;
    int ShopOpenTime = 9;
    int ShopCloseTime = 18;
    Ref<Transform> TrashPos;
    float customerDelay = 5;
    bool isGymReallyOpen = false;
    bool isShopOpen = false;
    bool GymTimeEnded = false;
    Ref<GameObject> ChristmasTrees, NormalTrees;
    std::vector<Ref<GameObject>> ChristmasDecor;
    bool StartedcalledOnce = false;
    Ref<GameObject> DoorLeft, DoorRight, OpenSign, CloseSign;
    Coroutine runningRoutine;

private:
    void SpawnPass();
    void Spawn(const std::string& templateName);
    Routine TypeMessage(std::string text, float duration);
};

}  // namespace game

#pragma once

#include "engine/ui/LocalizedText.h"
#include "game/Common.h"

namespace game {

class Patient;
class RoomPurchase;

/// The reception counter, where the player sends each queued patient to the right kind of room.
class CashCounterManager final : public Component {
public:
    static inline Ref<CashCounterManager> Instance;

    CashCounterManager() { RegisterInvokable("ClearCustomer", &CashCounterManager::ClearCustomer); }

    void StartRegister();
    void CloseRegister();
    /// Switches the register view to the close-up camera, or back.
    void Zoom(bool in);
    /// The player's answer for the first patient: a RoomType value.
    void SelectSubsciption(int i);
    void updateMemberShip();

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;

    Ref<GameObject> WaitingScreen;
    /// On the waiting screen; calls the next patient in at once.
    Ref<Button> SkipWaitButton;
    Ref<LocalizedText> NextCustomerTimer;
    Ref<GameObject> TouchProtection, PopUpMessage;
    Ref<Text> popUpText, roomText;
    Ref<GameObject> CounterCamera, ZoomedCamera;
    std::vector<Ref<Patient>> CustomerQueue;
    std::vector<Ref<RoomPurchase>> membershipButtons;
    /// A wrong answer has made the first patient angry.
    Event<> patientAngered;

private:
    Routine checkCustomer();
    void Accept(Patient& patient);
    void ClearCustomer();
};

}  // namespace game

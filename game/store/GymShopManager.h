#pragma once

#include "game/store/RackItem.h"
#include "game/store/productOption.h"

namespace game {

class Patient;

/// The product counter, which shows the racks' stock and reorders what has run out. Nobody ever queues at it.
class GymShopManager final : public Component {
public:
    static inline Ref<GymShopManager> Instance;

    void StartRegister();
    void CloseRegister();
    void updateProduct();
    /// Leaves the counter for the tablet's products store.
    void OpenProductsStore();
    /// With no customer to sell to or to send away, these change nothing.
    void SelectProduct(int) {}
    void DiscardCustomer() {}

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override { Show(WaitingScreen, CustomerQueue.empty()); }

    Ref<GameObject> WaitingScreen, TouchProtection, CounterCamera;
    std::vector<Ref<Patient>> CustomerQueue;
    /// Each comes with a licence.
    Ref<GameObject> Rack2, Rack3;
    std::vector<Ref<productOption>> ProductsOption;
    std::vector<Ref<RackItem>> Racks;

private:
    void ShowView(bool open);
};

}  // namespace game

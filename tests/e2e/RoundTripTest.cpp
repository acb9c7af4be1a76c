#include <malloc.h>

#include "game/player/PlayerManager.h"
#include "game/store/Package.h"
#include "game/treatments/MedicalProcedureManager.h"
#include "tests/support/ScriptedPlayer.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own count; mallinfo knows nothing of its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game {
namespace {

/// The heap in use, as the allocator counts it.
size_t HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

/// A player who leaves for the main menu in the middle of things, and comes back.
struct RoundTrips : ScriptedPlayer {
    RoundTrips() {
        Prefs::SetFloat("GymCash", 100000);
        Prefs::SetInt("ShopLicense", 1);
        Prefs::SetInt("Surgery_purchased_0", 1);
        OpenQuiet();
    }

    /// Leaves through the pause panel and plays again.
    void ToTheMenuAndBack() {
        Tap("pauseButton");
        Wait(0.4f);
        Tap("MainMenuButton");
        WaitFor([] { return SceneManager::activeScene() == "MainMenu"; });
        Wait(0.5f);
        Tap("PlayBtn");
        WaitFor([] { return SceneManager::activeScene() == "Brevanor"; });
        Step();
        gym().stopCustomers = true;
        TimeManager::instance->IsDayCycleOn = false;
        Wait(1);
    }

    /// Something unfinished to leave behind: a cure under way, a surgery, a box in hand, or the end of a check-up.
    void BeginSomething(int kind) {
        switch (kind) {
            case 0: {
                const Ref<Patient> patient = Admit("Cut.LeftHand.Otto");
                Approach(*patient);
                Press("SprayDisinfectButton");
                Wait(1);
                return;
            }
            case 1: {
                Admit("RemoveScrews.Head.Walt");
                ApproachTheHead();
                const float until = Time::time() + 3;
                return OperateOnTheHead([&] { return Time::time() > until; });
            }
            case 2:
                PickUpBox(*OrderPack(StoreItem::Water));
                ASSERT_TRUE(PlayerManager::instance->package);
                return;
            default: {
                // Every step done: the check-up ends after a delay in real time.
                const Ref<Patient> patient = Admit("Fever.Head.Otto");
                Approach(*patient);
                const MedicalProcedure& cure =
                    *patient->gameObject().GetComponent<MedicalProcedureManager>()->currentSolution;
                Until([&] {
                    for (const char* button : {"thermometerButton", "tabletButton"})
                        if (Visible(button)) Tap(button);
                    return cure.currentStep >= cure.totalSteps;
                });
                ASSERT_TRUE(patient->isWaitingForCheckup());
            }
        }
    }
};

TEST_F(RoundTrips, LeaveNothingBehindWhateverWasGoingOn) {
    constexpr int kTrips = 20, kWarmUp = 4;
    size_t objects = 0, heap = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        SCOPED_TRACE(trip);
        BeginSomething(trip % 4);
        ToTheMenuAndBack();
        EXPECT_FALSE(PlayerManager::instance->package);
        EXPECT_TRUE(Visible("JoystickBase") && Visible("pauseButton"));
        if (trip + 1 == kWarmUp) {
            objects = World::Get().objects().size();
            heap = HeapInUse();
        }
    }
    EXPECT_EQ(World::Get().objects().size(), objects);
    EXPECT_LT(HeapInUse(), heap + (256 << 10)) << "bytes before: " << heap;
}

}  // namespace
}  // namespace game

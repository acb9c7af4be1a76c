/*
 * Follows the tutorial from its start and photographs its hints. The fixture removes the saved
 * tutorial keys before the game opens, and ReachStep then brings the player to each step in rising
 * order.
 */
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct TutorialShots : ScriptedPlayer, Screen {
    TutorialShots() {
        Prefs::DeleteKey("MartTutorial");
        Prefs::DeleteKey("ShopTut");
    }

    /// Follows the banners until the tutorial waits at that step and its camera turn is over.
    void ReachStep(int step) {
        while (tutorial().step != step) FollowBanner();
        Until([] { return !tutorial().CamBlock->activeSelf(); });
        Wait(1);
    }
};

TEST_F(TutorialShots, TheGuidedRoad) {
    Open();
    Until([] { return tutorial().step == 0; });
    Wait(1.5f);
    Shoot("tutorial-objective");
    ReachStep(3);
    Face(*tutorial().ForSaleBoard->FindChild("GymForSale"));
    Wait(0.5f);
    Shoot("tutorial-for-sale");
    ReachStep(7);
    Shoot("tutorial-mop");
    FollowTutorial();
    // The finger can be switched on while a parent is still hidden, so the test asks whether it is
    // active in the hierarchy.
    Until([] { return tutorial().TabFinger->activeInHierarchy(); });
    Wait(1);
    Shoot("tutorial-shop-hint");
    OpenTablet(TabletHandler::kMachines);
    Wait(1);
    Shoot("tutorial-shop-row");
}

}  // namespace
}  // namespace game

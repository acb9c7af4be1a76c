/*
 * Photographs the hired workers at their jobs and the tablet's staff page. A test makes work for a
 * worker, waits for the animation flag that shows it has begun, and places the player at a spot
 * with a clear view. Hiring is done through saved values, not through the tablet.
 */
#include "game/player/GarbageHandler.h"
#include "game/player/WorkersManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/LicenseManager.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct WorkerShots : ScriptedPlayer, Screen {
    // Dereferences the handler's instance, so the tests call it only after OpenQuiet.
    static GarbageHandler& mess() { return *GarbageHandler::Instance; }

    /// Waits until the worker strikes a pose, then looks at it from a few steps away, `bearing` degrees off its front.
    void ShootWhen(const Worker& worker, const char* pose, const std::string& name, float bearing) {
        WaitFor([&] { return worker.animator->GetBool(pose); }, 60);
        Wait(0.6f);
        ShootFrom(worker, bearing, name);
    }
    void ShootFrom(const Worker& worker, float bearing, const std::string& name) {
        const Vec3 at = worker.transform().position();
        // Somewhere the player can stand in the same room, not in the furniture nor behind a wall.
        Vec3 from = at;
        // Tries up to twelve directions, 30 degrees apart: a bearing of 50 gives 50, 80, 110 and
        // so on. A complete route with just two corners is a straight walk, so nothing stands
        // between the player and the worker. The first such spot ends the loop, because `from`
        // then differs from `at`.
        for (float turn = 0; from == at && turn < 360; turn += 30) {
            const NavMesh::Path way =
                NavMesh::FindRoute(at, at + Euler(0, bearing + turn, 0) * worker.transform().forward() * 2.2f);
            if (way.complete && way.corners.size() == 2) from = way.corners.back();
        }
        Teleport({from.x, from.z});
        LookAt(at + kUp * 0.9f);
        Shoot(name);
    }
};

TEST_F(WorkerShots, AtWork) {
    for (const char* worker : {"Cleaner_Hired", "Mechanic_Hired"}) Prefs::SetInt(worker, 1);
    OpenQuiet();
    WaitFor([] { return gym().isGymReallyOpen; });
    const CleanerHandler& cleaner = *WorkersManager::instance->Cleaner;
    const MechanicHandler& mechanic = *WorkersManager::instance->Mechanic;
    // Each job is created just before the worker is awaited: a worn-out room for the mechanic,
    // dirt for the cleaner.
    Room(RoomType::SittingArea).SetHealth(0);
    mess().PlaceRandomDirt();
    ShootWhen(cleaner, "dirt", "cleaner-sweeping", 50);
    ShootWhen(mechanic, "fix", "mechanic-repairing", 60);
    mess().PlaceSmell();
    ShootWhen(cleaner, "smell", "cleaner-spraying", 70);
    mess().PlaceRandom();
    ShootWhen(cleaner, "garbage", "cleaner-binning", 60);
    // The idle flag alone is not enough, as the walking animation may still be on.
    WaitFor([&] { return cleaner.isWaitingAtIdle && !cleaner.animator->GetBool("walk"); }, 60);
    Wait(1.5f);
    ShootFrom(cleaner, 20, "cleaner-resting");
}

TEST_F(WorkerShots, TheStaffScreen) {
    Prefs::SetFloat("GymCash", 700);
    Prefs::SetInt("level", 4);
    OpenQuiet();
    OpenTablet(TabletHandler::kStaff);
    Shoot("tablet-staff-locked");
    Prefs::SetInt(ToString(LicensesPrefs::WorkersLicense), 1);
    Prefs::SetInt("Mechanic_Hired", 1);
    // The saved values changed after the page was first built, so the tabs are set up again to
    // show them.
    TabletHandler::Instance->SetupAllTabItems();
    Step(2);
    Shoot("tablet-staff");
}

}  // namespace
}  // namespace game

#pragma once

#include "game/Game.h"
#include "game/core/CashCounterManager.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/TimeManager.h"
#include "game/patients/Patient.h"
#include "game/player/CameraRaycast.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"
#include "tests/support/EngineTest.h"

namespace game {

/// The real play scene on a fresh save with the tutorial done, and a player who works it through input alone.
class HospitalTest : public EngineTest {
protected:
    /// Timers end on a frame, and a chain of them can be a few frames late.
    static constexpr float kSlack = 0.07f;

    HospitalTest();
    ~HospitalTest() override { engine.reset(); }

    /// Loads the scene and runs its first frame. Seed the store before this.
    void Open(LaunchOptions options = {});
    /// The same, with the clock stopped and nobody arriving by themselves.
    void OpenQuiet();

    static GymManager& gym() { return *GymManager::instance; }
    static UIManager& ui() { return *UIManager::instance; }
    static SfxManager& sfx() { return *SfxManager::instance; }
    static CashCounterManager& counter() { return *CashCounterManager::Instance; }
    static CameraRaycast& ray() { return *CameraRaycast::instance; }
    static Transform& player() { return gym().PlayerObject->transform(); }
    static HospitalRoom& Room(RoomType type, int id = 0);
    /// What the counter earns for a patient of that room, as the cards at reception say.
    static float FeeOf(RoomType type);
    /// The level, counted from 0, from which a licence can be bought, as the data says; needs no scene.
    static int LicenceLevel(LicensesPrefs licence);
    /// How often a clip of that name has been started.
    int TimesPlayed(const std::string& clip) const { return static_cast<int>(std::ranges::count(played_, clip)); }

    // Setting the stage.

    /// Makes a patient arrive and runs its first frame.
    Ref<Patient> Spawn(std::string_view templateName);
    /// The same, and waits until it stands in the queue.
    Ref<Patient> Queue(std::string_view templateName);
    /// Gives the right answer for the first patient, without the register view, and waits until it has left the queue.
    void RegisterFirst();
    /// Queues and registers a patient and waits until it has settled in its room, the one given if any.
    Ref<Patient> Admit(std::string_view templateName, HospitalRoom* room = nullptr);
    /// Puts the player at a point of the floor.
    void Teleport(Vec2 xz);

    // Playing.

    void LookAt(Vec3 point);
    /// Walks with the joystick, by the way a patient would take.
    void WalkTo(Vec3 goal);
    void OpenRegister();
    /// Walks up to a patient in its room and looks at the problem.
    void Approach(const Patient& patient);
    /// Stands that far from the point across the floor, on the side the player is on, and looks at it.
    void StandOff(Vec3 point, float distance);
    /// Stands as far from the point as `offered` allows, stepping in from out of reach, and returns the distance.
    float StandAtTheEdgeOfReach(Vec3 point, const std::function<bool()>& offered);
    /// Walks ahead, the view held as it is, and stops as soon as `offered` holds, as a player does.
    void WalkUntilOffered(const std::function<bool()>& offered);
    /// Closes the level-up report if it is up, as a player would before going on.
    void DismissReport();
    /// Closes the level-up reports of a gain that passed several levels, each as it comes.
    void DismissReports();
    /// As a player does: the tablet's hospital screen, the language panel, the language's button, and back to play.
    void ChooseLanguage(std::string_view language);
    /// A new game, with its lesson, in a language chosen on the tablet of a game past it.
    void OpenNewGameIn(std::string_view language);
    /// On the pause panel: drags each slider from the middle of its row past one end, -1 the left and 1 the right.
    void DragSliders(float towards);

private:
    /// False when the player stopped getting closer.
    bool TryWalkTo(Vec3 goal);

    std::vector<std::string> played_;
};

}  // namespace game

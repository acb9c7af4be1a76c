/*
 * Sets up the hospital scene for a test and plays it by touch. Open has to come before the helpers
 * that read the managers. Spawn, Queue and Admit build on one another to bring a patient as far as
 * a test needs, while Teleport moves the player directly. WalkTo follows the navigation path with
 * the joystick and LookAt turns the camera by dragging; both close level-up reports on the way,
 * and most of the playing helpers are made of these two.
 */
#include "tests/support/HospitalTest.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/platform/Assets.h"
#include "game/core/RoomPurchase.h"
#include "game/player/CameraLook.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/kit/Kit.h"

namespace game {
namespace {

// Separate numbers keep the stored point of each gesture apart from the others and from finger 0,
// which Tap uses.
constexpr int kLookFinger = 7;
constexpr int kWalkFinger = 8;
constexpr int kSpareFinger = 9;

// Drops the height, so that distances are measured across the floor; the world's z becomes y.
Vec2 Level(Vec3 v) {
    return {v.x, v.z};
}

}  // namespace

HospitalTest::HospitalTest() {
    Prefs::SetInt("MartTutorial", 1);
    Prefs::SetInt("ShopTut", 1);
    Audio::Get().played.Add([this](const AudioClip& clip) { played_.push_back(clip.name); });
}

void HospitalTest::Open(LaunchOptions options) {
    Install(options);
    engine->LoadScene("Brevanor");
    Step();
}

void HospitalTest::OpenQuiet() {
    Open();
    // Set after Open, since the managers belong to the loaded scene.
    gym().stopCustomers = true;
    TimeManager::instance->IsDayCycleOn = false;
}

HospitalRoom& HospitalTest::Room(RoomType type, int id) {
    return *FirstOf(gym().Machines, [&](const HospitalRoom* room) { return room->type == type && room->Id == id; });
}

float HospitalTest::FeeOf(RoomType type) {
    return static_cast<float>(
        FirstOf(counter().membershipButtons, [&](const RoomPurchase* card) { return card->room->type == type; })->fee);
}

int HospitalTest::LicenceLevel(LicensesPrefs licence) {
    // The data counts levels from 1 and the result from 0: an entry with level 5 gives 4.
    for (const nlohmann::json& entry : Assets::LoadJson("licences.json"))
        if (entry.at("licence") == ToString(licence)) return entry.at("level").get<int>() - 1;
    throw std::invalid_argument("no licence " + ToString(licence));
}

Ref<Patient> HospitalTest::Spawn(std::string_view templateName) {
    const Ref<Patient> patient =
        Instantiate(templateName, gym().spwanPoint->position(), gym().spwanPoint->rotation()).GetComponent<Patient>();
    // Listed by hand because the patient is made here directly; ScriptedPlayer::NextToTreat
    // searches this list.
    gym().CustomersSpawned.push_back(patient);
    Step();
    return patient;
}

Ref<Patient> HospitalTest::Queue(std::string_view templateName) {
    const Ref<Patient> patient = Spawn(templateName);
    // Looks at the back of the queue, so a patient who joined behind this one in the same frame
    // would hide it.
    WaitFor([&] { return !counter().CustomerQueue.empty() && counter().CustomerQueue.back() == patient; });
    return patient;
}

void HospitalTest::RegisterFirst() {
    // No level-up report in the middle of a test.
    Prefs::SetInt("xp", 0);
    counter().SelectSubsciption(static_cast<int>(counter().CustomerQueue.at(0)->roomRequired));
    Wait(1);
}

Ref<Patient> HospitalTest::Admit(std::string_view templateName, HospitalRoom* room) {
    const Ref<Patient> patient = Queue(templateName);
    // Has to happen before RegisterFirst, while the patient is still at the counter.
    if (room) patient->allottedRoom = room;
    RegisterFirst();
    WaitFor([&] { return patient->isWaitingForCheckup(); });
    Wait(1.5f);
    return patient;
}

void HospitalTest::Teleport(Vec2 xz) {
    player().SetPosition({xz.x, kFloorLevel + 0.02f, xz.y});
    Step(3);
}

void HospitalTest::DismissReport() {
    if (!ui().levelUpPanel->activeSelf()) return;
    Press("CloseLevelUpScreen", kSpareFinger);
    Release(kSpareFinger);
}

void HospitalTest::DismissReports() {
    // Two frames pass before each look at the panel, which gives the next report time to come up.
    for (Step(2); ui().levelUpPanel->activeSelf(); Step(2)) DismissReport();
}

void HospitalTest::OpenNewGameIn(std::string_view language) {
    Prefs::SetInt("MartTutorial", 1);
    Prefs::SetInt("ShopTut", 1);
    OpenQuiet();
    ChooseLanguage(language);
    // An earlier game in the same store leaves no level or cash behind.
    for (const char* key : {"MartTutorial", "ShopTut", "level", "xp", "GymCash"}) Prefs::DeleteKey(key);
    Open();
}

void HospitalTest::ChooseLanguage(std::string_view language) {
    Tap("TabletButton");
    // Tap throws for a widget that is not on the screen, so the tablet gets time to come up first.
    Wait(0.6f);
    Tap("HospitalTab");
    Tap("OpenLanguage");
    Tap(language);
    Tap("LanguageDone");
    Wait(0.6f);
    Tap("CloseTablet");
    Wait(0.6f);
}

void HospitalTest::DragSliders(float towards) {
    for (const char* slider : {"MusicSlider", "SoundSlider", "CamSensSlider", "ShadowsSlider", "FrameRateSlider"}) {
        Press(slider);
        // Half the width would reach the end from the centre. On a row 400 pixels wide, 1 drags
        // 400 to the right, 200 past the end.
        DragBy({towards * The<RectTransform>(slider).screenRect().size().x, 0});
        Release();
    }
}

void HospitalTest::LookAt(Vec3 point) {
    const auto stillToTurn = [&] {
        const Vec3 turn =
            ToEuler(LookRotation(point - ui().FpsCam->transform().position())) - ui().FpsCam->transform().eulerAngles();
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference is
        // -340, which becomes 20.
        return Vec2(std::remainder(turn.y, 360.f), -std::remainder(turn.x, 360.f));
    };
    // Stops within one degree of the target, or after five drags without an error.
    for (int attempt = 0; attempt < 5 && glm::length(stillToTurn()) > 1; ++attempt) {
        DismissReport();
        Press(Vec2(Application::screenSize()) / 2.f, kLookFinger);
        // A drag turns the view by pixels times sensitivity times frame time, so the division
        // turns degrees into pixels: 20 degrees at a sensitivity of 30 take 40 pixels.
        DragBy(stillToTurn() / (PlayerManager::instance->cameraLook->Sensitivity_X() * kFrame), kLookFinger);
        Release(kLookFinger);
    }
}

void HospitalTest::WalkTo(Vec3 goal) {
    // Something in the way (a patient, a bench's end) is walked round, as a player would: back off and try again.
    for (int attempt = 0; !TryWalkTo(goal); ++attempt) {
        // Reached after five failed tries with four back-offs between them. The ray names what
        // stands within 1 ahead of the player.
        if (attempt == 4) {
            const Vec3 at = player().position();
            const std::optional<RaycastHit> ahead = Physics::Raycast({at + kUp * 0.5f, player().forward()}, 1);
            throw std::runtime_error(fmt::format("stuck on the way to {}, {} at {}, {}, facing {}", goal.x, goal.z,
                                                 at.x, at.z, ahead ? ahead->collider->gameObject().name : "nothing"));
        }
        Press("JoystickBase", kWalkFinger);
        // Backwards and to the left on even attempts, to the right on odd ones, so a second try
        // does not repeat the first detour.
        DragBy(Vec2(attempt % 2 ? 70 : -70, -70), kWalkFinger);
        Wait(0.8f);
        Release(kWalkFinger);
    }
    Wait(0.3f);
}

bool HospitalTest::TryWalkTo(Vec3 goal) {
    constexpr float kReach = 100;
    constexpr int kPatience = 180;
    for (const Vec3& corner : NavMesh::FindPath(player().position(), goal)) {
        // Nearer corners are walked to without turning, which works because the stick's direction
        // is worked out relative to the player.
        if (glm::distance(Level(corner), Level(player().position())) > 1) LookAt(corner + kUp * 1.6f);
        DismissReport();
        Press("JoystickBase", kWalkFinger);
        Vec2 stick{0};
        float closest = std::numeric_limits<float>::max();
        for (int sinceCloser = 0;; ++sinceCloser) {
            // The inverse rotation gives the way to the corner in the player's own axes, where y
            // is straight ahead, as on the stick.
            const Vec2 ahead = Level(glm::inverse(player().rotation()) * (corner - player().position()));
            if (glm::length(ahead) < 0.2f) break;
            // Progress has to be at least 0.05 to count, so jitter against an obstacle does not
            // reset the count. Past 180 frames without it, three seconds, the try fails.
            if (glm::length(ahead) < closest - 0.05f) {
                closest = glm::length(ahead);
                sinceCloser = 0;
            }
            if (sinceCloser > kPatience) {
                Release(kWalkFinger);
                return false;
            }
            const Vec2 wanted = glm::normalize(ahead) * kReach;
            // DragBy takes an offset, so only the change since the last frame is sent: from (0,
            // 100) to (60, 80) it is (60, -20). This call also steps the frame.
            DragBy(wanted - std::exchange(stick, wanted), kWalkFinger);
            if (!ui().levelUpPanel->activeSelf()) continue;
            Release(kWalkFinger);
            DismissReport();
            Press("JoystickBase", kWalkFinger);
            // The new press starts at the middle of the joystick, so the next drag must be the
            // full offset again.
            stick = Vec2(0);
        }
        Release(kWalkFinger);
    }
    return true;
}

void HospitalTest::OpenRegister() {
    const Vec3 desk = counter().transform().position();
    WalkTo(desk - kForward * 1.4f);
    LookAt(desk + kUp * 1.3f);
    // A report may have come up during the walk and would be in the way of the tap.
    DismissReport();
    Tap("interactButton");
}

void HospitalTest::Approach(const Patient& patient) {
    const Transform& spot = *patient.allottedRoom->pos;
    WalkTo(spot.position() + spot.forward() * 0.35f);
    LookAt(patient.targetBodyPart->gameObject().GetComponent<Collider>()->worldCenter());
    Step();
}

void HospitalTest::StandOff(Vec3 point, float distance) {
    // Looking up first, so that nothing is in hand or on offer from where the player was.
    LookAt(ui().FpsCam->transform().position() + kUp);
    Teleport(Level(point) + Normalized(Level(player().position() - point)) * distance);
    LookAt(point);
    Step();
}

float HospitalTest::StandAtTheEdgeOfReach(Vec3 point, const std::function<bool()>& offered) {
    // Inwards from out of reach by the centimetre, then again from the last miss by the millimetre.
    float distance = ray().rayDistance + 1;
    // Steps of 0.02 find the first offered distance, one step back out is a miss, and steps of
    // 0.001 close in from there. `offered` must come to hold on the way in, as the loops have no
    // other end.
    for (StandOff(point, distance); !offered(); StandOff(point, distance)) distance -= 0.02f;
    distance += 0.02f;
    for (StandOff(point, distance); !offered(); StandOff(point, distance)) distance -= 0.001f;
    return distance;
}

void HospitalTest::WalkUntilOffered(const std::function<bool()>& offered) {
    Press("JoystickBase", kWalkFinger);
    // The finger then rests there, which keeps the player walking while the loop just steps, for
    // 300 frames or five seconds at most.
    DragBy({0, 100}, kWalkFinger);
    for (int frame = 0; !offered(); ++frame) {
        if (frame == 300) throw std::runtime_error("never offered on the way");
        Step();
    }
    Release(kWalkFinger);
}

}  // namespace game

#pragma once

#include <nlohmann/json.hpp>

#include "game/core/GymManager.h"
#include "game/core/LevelUpManager.h"
#include "game/core/TimeManager.h"
#include "game/patients/PatientManager.h"
#include "game/player/GarbageHandler.h"
#include "game/player/PlayerManager.h"
#include "game/player/WorkersManager.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {

class JoystickFp;
class RoomPurchase;
class productShopManager;

/// The play scene under construction. Its managers are not awake yet, so the builders reach them through here.
struct Hospital {
    /// Stands at floor level; positions below it are measured from the floor.
    GameObject& site;
    const nlohmann::json& tuning;
    GymManager& gym;
    TimeManager& clock;
    UIManager& ui;
    SfxManager& sfx;
    LevelUpManager& levels;
    PatientManager& patients;
    PlayerManager& player;
    GarbageHandler& mess;
    /// Its blank `Screens` are there to be filled once BuildHud has run.
    TabletHandler& tablet;
    WorkersManager& staff;
    TutorialManager& tutorial;
    /// What everything outdoors is made of; it darkens at night.
    MaterialPtr outdoors = MakeMaterial();
    std::vector<Ref<RoomPurchase>> roomCards{};
};

// One builder per area, in the order they are called.
void BuildSound(Hospital& hospital);
void BuildLighting(Hospital& hospital);
void BuildGrounds(Hospital& hospital);
void BuildBuilding(Hospital& hospital);
void BuildRooms(Hospital& hospital);
void BuildMachines(Hospital& hospital);
void BuildHud(Hospital& hospital);
void BuildHudPanels(Hospital& hospital);
void BuildConversations(Hospital& hospital);
void BuildReception(Hospital& hospital);
void BuildShop(Hospital& hospital);
void BuildMarketing(Hospital& hospital);
void BuildRewards(Hospital& hospital);
void BuildStoreScreens(Hospital& hospital);
void BuildPlayer(Hospital& hospital);
void BuildDoctor(Hospital& hospital);
void BuildHandTools(Hospital& hospital);
void BuildCrowd(Hospital& hospital);
void BuildWorkers(Hospital& hospital);
void BuildCatalogue(Hospital& hospital);
void RegisterPatientTemplates(Hospital& hospital);
void RegisterMessTemplates(Hospital& hospital);
void BuildWings(Hospital& hospital);
/// The tutorial's hints on the display and its props in the world; last, since they point at what the others built.
void BuildTutorialHints(Hospital& hospital);
void BuildTutorialProps(Hospital& hospital);

/// Called by BuildShop: the box, the spot where it arrives and the truck.
void BuildDeliveries(Hospital& hospital, productShopManager& store);
/// Called by BuildHud, so that the tablet lies over the buttons and under the messages.
void BuildTablet(Hospital& hospital);
// The panels that BuildHudPanels stacks among its own.
void BuildIdentityPanels(Hospital& hospital);
void BuildLanguagePanel(Hospital& hospital);
/// Puts the room cards into the register's view, and their fees on its room buttons.
void BuildRoomCards(Hospital& hospital, GameObject& view);
/// Adds a line to what the report of a level (counted from 0) says it opens.
void AnnounceAtLevel(Hospital& hospital, int level, const std::string& line);

/// The pause panel's second card: the joystick's mode and the resets.
void BuildControlsCard(Hospital& hospital, JoystickFp& joystick);

/// The parts that every room and machine has: its record, its collider for tools, its icon and its repair marks.
HospitalRoom& AddMachine(Hospital& hospital, GameObject& object, const nlohmann::json& entry, Vec3 size);

/// The enumeration member that a field of a data file names.
template <class Enum>
Enum Member(const nlohmann::json& entry, const char* key) {
    return Parse<Enum>(entry.at(key).get<std::string>());
}

/// The recordings of some lines, each named after its line.
std::vector<ClipPtr> LoadLines(const std::string& speaker, const std::vector<std::string>& lines);

}  // namespace game

/*
 * Sets up the play scene by creating the managers, gathering references to them in one Hospital,
 * and passing that to the builders one after another. The builders share no other argument, so
 * what one leaves in the Hospital or its managers is what later ones find. Their order is
 * therefore part of the design.
 */
#include "game/scenes/hospital/HospitalScene.h"

#include "engine/platform/Assets.h"
#include "game/scenes/hospital/Builders.h"

namespace game {
namespace {

template <class T, class... Args>
T& Manager(const char* name, Args&&... args) {
    // The component belongs to the newly created object; the caller gets just a reference to it.
    return GameObject::Create(name).AddComponent<T>(std::forward<Args>(args)...);
}

}  // namespace

void BuildHospitalScene(const LaunchOptions& options) {
    // The Hospital refers to this local and is itself local, so neither may be kept by a builder,
    // for instance in a callback that runs after the scene is built.
    const nlohmann::json tuning = Assets::LoadJson("hospital.json");
    // Designated initialisers must follow the order of the struct's members, and they are
    // evaluated in that order, so the managers are created from top to bottom.
    Hospital hospital{
        .site = Node("Hospital", nullptr, {0, kFloorLevel, 0}),
        .tuning = tuning,
        .gym = Manager<GymManager>("GymManager"),
        .clock = Manager<TimeManager>("TimeManager"),
        .ui = Manager<UIManager>("UIManager"),
        .sfx = Manager<SfxManager>("SfxManager"),
        .levels = Manager<LevelUpManager>("LevelUpManager", LevelXpData(tuning.at("LevelXp").get<std::vector<int>>())),
        .patients = Manager<PatientManager>("PatientManager"),
        .player = Manager<PlayerManager>("PlayerManager"),
        .mess = Manager<GarbageHandler>("GarbageHandler"),
        .tablet = Manager<TabletHandler>("TabletHandler"),
        .staff = Manager<WorkersManager>("WorkersManager"),
        .tutorial = Manager<TutorialManager>("TutorialManager"),
    };
    hospital.gym.configs.patientLayingHeightClinic = tuning.at("patientLayingHeightClinic");
    hospital.gym.configs.patientLayingHeightPsycatrist = tuning.at("patientLayingHeightPsycatrist");
    hospital.levels.developerKeys = options.developer;

    // BuildStoreScreens has to stay behind BuildHud, which readies the tablet's blank screens, and
    // the tutorial builders at the end. Builders that are called from within another, such as
    // BuildTablet, do not belong in this list.
    for (const auto build : {BuildSound,
                             BuildLighting,
                             BuildGrounds,
                             BuildBuilding,
                             BuildRooms,
                             BuildMachines,
                             BuildHud,
                             BuildHudPanels,
                             BuildConversations,
                             BuildReception,
                             BuildStoreScreens,
                             BuildShop,
                             BuildMarketing,
                             BuildRewards,
                             BuildPlayer,
                             BuildDoctor,
                             BuildHandTools,
                             BuildCrowd,
                             BuildWorkers,
                             BuildCatalogue,
                             RegisterPatientTemplates,
                             RegisterMessTemplates,
                             BuildWings,
                             BuildTutorialProps,
                             BuildTutorialHints})
        build(hospital);
}

}  // namespace game

/*
 * Sets up preferences and language, then hands the engine a builder for each scene.
 */
#include "game/Game.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Localization.h"
#include "game/scenes/PersistentServices.h"
#include "game/scenes/hospital/HospitalScene.h"
#include "game/scenes/menus/MenuScenes.h"
#include "game/scenes/meteor/MeteorScene.h"
#include "game/ui/Language.h"

namespace game {

void Install(LaunchOptions options) {
    // Stored in the preferences, so it outlasts this run; a later launch without the option does
    // not undo it.
    if (options.skipTutorial) {
        Prefs::SetInt("MartTutorial", 1);
        Prefs::SetInt("ShopTut", 1);
    }
    Localization::Load(Assets::LoadJson("localization.json"));
    Localization::SetLanguage(Language::all.at(Language::Current()).name);
    // Wraps a builder so that the persistent services are added before the scene's own objects.
    const auto addScene = [](const char* name, std::function<void()> build) {
        SceneManager::RegisterScene(name, [build = std::move(build)] {
            AddPersistentServices();
            build();
        });
    };
    addScene("Splash", [] { BuildSplashScene(1); });
    addScene("MainMenu", BuildMainMenuScene);
    // Captured by copy, because the builder can run after Install has returned.
    addScene("Brevanor", [options] { BuildHospitalScene(options); });
    // The mini game keeps to itself: no play time, reports or reminders.
    SceneManager::RegisterScene("Meteor", BuildMeteorScene);
}

}  // namespace game

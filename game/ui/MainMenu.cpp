/*
 * Wires the menu's buttons, shows the cash and loads the game scene.
 */
#include "game/ui/MainMenu.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "game/core/GymManager.h"

namespace game {

void MainMenu::Start() {
    PlayBtn->onClick.Add([this] { StartGame(); });
    ExitBtn->onClick.Add(ExitGame);
    CashText->text = Format::General(GymManager::Cash()) + "$";
}

void MainMenu::StartGame() {
    Show(Loading);
    // The bar runs on time, not on loading progress: full after 0.5 + 1 = 1.5 seconds.
    tween::Fill(*loadingFill, 1, 1).From(0.f).SetDelay(0.5f);
    SceneManager::LoadSceneAsync("Brevanor");
}

void MainMenu::ExitGame() {
    Application::Quit();
}

}  // namespace game

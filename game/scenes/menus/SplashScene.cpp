/*
 * Builds the splash screen: a canvas with the title, a loading bar and a row of links, and a
 * Splash component that is given the bar's fill and the index of the scene to follow.
 */
#include "engine/ui/Canvas.h"
#include "game/scenes/kit/Title.h"
#include "game/scenes/menus/MenuScenes.h"
#include "game/ui/Splash.h"

namespace game {

void BuildSplashScene(int mainSceneIndex) {
    GameObject& canvas = GameObject::Create("SplashCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& screen = TitleScreen("SplashScreen", canvas);

    auto& splash = GameObject::Create("Splash").AddComponent<Splash>();
    splash.loadingFill = &LoadingBar(screen);
    splash.mainSceneIndex = mainSceneIndex;

    LinkRow(screen, {kBottom, {0, 24}, {0, 40}}, 190, 16, Splash::OpenURL);
}

}  // namespace game

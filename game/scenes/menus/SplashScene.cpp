#include "engine/platform/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/kit/Title.h"
#include "game/scenes/menus/MenuScenes.h"
#include "game/ui/Splash.h"

namespace game {
namespace {

void AddLinks(GameObject& screen, const nlohmann::json& links) {
    float x = -110 * (static_cast<float>(links.size()) - 1);
    for (const auto& link : links) {
        const std::string caption = link.at("caption"), url = link.at("url");
        Button& button = SilentButton(caption, screen, {kBottom, {x, 24}, {190, 40}}, caption, {1, 1, 1, 0.1f},
                                      [url] { Splash::OpenURL(url); });
        button.gameObject().GetComponentInChildren<Text>()->fontSize = 16;
        x += 220;
    }
}

}  // namespace

void BuildSplashScene(int mainSceneIndex) {
    GameObject& canvas = GameObject::Create("SplashCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& screen = TitleScreen("SplashScreen", canvas);

    auto& splash = GameObject::Create("Splash").AddComponent<Splash>();
    splash.loadingFill = &LoadingBar(screen);
    splash.mainSceneIndex = mainSceneIndex;

    Assets::Read("splash.json", [&](const nlohmann::json& data) { AddLinks(screen, data.at("links")); });
}

}  // namespace game

/*
 * Fills the loading bar over a fixed time and then loads the main scene.
 */
#include "game/ui/Splash.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Services.h"

namespace game {

void Splash::OpenURL(const std::string& link) {
    LinkHandler::Get().Open(link);
}

Routine Splash::Load() {
    const bool first = Prefs::GetInt("FirstTimeOpen") == 0;
    const float duration = first ? 5 : 10;
    tween::Fill(*loadingFill, 1, duration).From(0.f);
    co_await WaitForSeconds{duration};
    // Written only after the wait, so a first launch that is cut short counts as first again.
    if (first) Prefs::SetInt("FirstTimeOpen", 1);
    SceneManager::LoadScene(mainSceneIndex);
}

}  // namespace game

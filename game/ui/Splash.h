#pragma once

#include "game/Common.h"

namespace game {

/// Fills the loading bar and goes on to the main menu.
class Splash final : public Component {
public:
    static void OpenURL(const std::string& link);

    void Start() override { StartCoroutine(Load()); }

    Ref<Image> loadingFill;
    int mainSceneIndex = 0;

private:
    Routine Load();
};

}  // namespace game

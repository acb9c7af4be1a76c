#pragma once

#include "game/Common.h"

namespace game {

/// Shows the player's cash, and leads into the hospital or out of the game.
class MainMenu final : public Component {
public:
    void Start() override;

    Ref<Button> PlayBtn, ExitBtn;
    Ref<GameObject> Loading;
    Ref<Image> loadingFill;
    Ref<Text> CashText;

private:
    void StartGame();
    static void ExitGame();
};

}  // namespace game

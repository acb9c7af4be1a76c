#pragma once

#include "engine/ui/LocalizedText.h"
#include "game/Common.h"

namespace game {

/// Tells the player, in whatever scene, that the saved game was damaged or that saving has stopped working.
class SaveNotice final : public Component {
public:
    void Start() override;
    void Update() override;

    /// It stays until the player dismisses it.
    Ref<GameObject> banner;
    Ref<Text> title, explanation;

private:
    /// `text` is a term with a "{}" for `detail`.
    void Tell(std::string headline, std::string text, std::string detail);

    bool failing_ = false;
};

}  // namespace game

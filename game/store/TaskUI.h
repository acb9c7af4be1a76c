#pragma once

#include "game/store/DailyMissionsManager.h"

namespace game {

/// A mission's row on the tablet.
class TaskUI final : public Component {
public:
    void Fill(const DailyTask& task);

    Ref<Text> taskDescription, cashText, xpText, progressText;
    Ref<Image> icon, progressfill;
    /// The claimed mark.
    Ref<Image> progressIcon;
    Ref<Button> claimBtn;
    /// By TaskType.
    std::vector<Sprite> icons;
};

}  // namespace game

#pragma once

#include "game/Common.h"

namespace game {

/// Chooses the hand tool. The broom, spray and wrench cannot be worked yet.
class ToolHandler final : public Component {
public:
    static inline Ref<ToolHandler> Instance;

    void SelectTool(ToolsType tool);

    void Awake() override { Instance = this; }
};

}  // namespace game

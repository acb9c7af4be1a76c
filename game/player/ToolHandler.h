#pragma once

#include "game/Common.h"

namespace game {

class broomHandler;
class SprayHandler;
class WrenchHandler;

/// Chooses the hand tool.
class ToolHandler final : public Component {
public:
    static inline Ref<ToolHandler> Instance;

    /// Puts every tool away and takes the chosen one.
    void SelectTool(ToolsType tool);
    void OpenToolsPanel() { Show(ToolsPanel); }

    void Awake() override { Instance = this; }

    Ref<GameObject> ToolsPanel;
    Ref<game::broomHandler> broomHandler;
    Ref<SprayHandler> sprayHandler;
    Ref<WrenchHandler> wrenchHandler;
};

}  // namespace game

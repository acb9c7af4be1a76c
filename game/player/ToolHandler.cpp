#include "game/player/ToolHandler.h"

#include "game/player/CameraRaycast.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ToolHandler::SelectTool(ToolsType tool) {
    Hide(UIManager::instance->interactButton);
    PlayerManager::instance->EquipedTool = tool;
    PlayerManager::instance->HoldingSomthing = tool != ToolsType::Hands;
    if (tool == ToolsType::Hands) CameraRaycast::instance->lastHighlightedObject = nullptr;
}

}  // namespace game

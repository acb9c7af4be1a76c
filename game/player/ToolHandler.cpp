/*
 * Swaps the tool in the player's hands. All three tools are put away first, whichever was in use,
 * so that one at most is equipped afterwards. The choice is then recorded with the player, the
 * hands are refreshed and the chosen handler takes over.
 */
#include "game/player/ToolHandler.h"

#include "game/core/GymManager.h"
#include "game/player/CameraRaycast.h"
#include "game/player/PlayerManager.h"
#include "game/player/SprayHandler.h"
#include "game/player/WrenchHandler.h"
#include "game/player/broomHandler.h"
#include "game/ui/UIManager.h"

namespace game {

void ToolHandler::SelectTool(ToolsType tool) {
    broomHandler->UnEquipBroom();
    sprayHandler->UnEquipSpray();
    wrenchHandler->UnEquipWrench();
    Hide(UIManager::instance->interactButton);
    // Set before RefreshHands, which leaves the hands busy while a tool is held and so has to see
    // the new choice.
    PlayerManager::instance->EquipedTool = tool;
    PlayerManager::instance->RefreshHands();
    switch (tool) {
        case ToolsType::Hands:
            CameraRaycast::instance->lastHighlightedObject = nullptr;
            break;
        case ToolsType::Broom:
            broomHandler->EquipBroom();
            break;
        case ToolsType::Spray:
            sprayHandler->EquipSpray();
            break;
        case ToolsType::Wrench:
            wrenchHandler->EquipWrench();
            break;
    }
    Hide(ToolsPanel);
    // Looking at nothing puts a tool away, so the panel is of use only for swapping the one in hand.
    Show(UIManager::instance->ToolsButton, tool != ToolsType::Hands && !GymManager::instance->IsTutorial);
}

}  // namespace game

#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/treatments/DialogueNode.h"

namespace game {

/// The roots of the conversations in a file's contents. Each conversation is its nodes by name and begins at "start".
/// What it throws names the file, the conversation and the node.
std::vector<DialogueNodePtr> ReadConversations(const nlohmann::json& contents, const std::string& file);

}  // namespace game

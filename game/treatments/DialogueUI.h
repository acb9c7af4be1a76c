#pragma once

#include "game/Common.h"

namespace game {

/// The panel of the psychiatrist's conversation.
class DialogueUI final : public Component {
public:
    Ref<Text> dialogueText;
};

}  // namespace game

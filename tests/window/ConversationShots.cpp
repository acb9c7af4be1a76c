/*
 * Pictures a conversation on the psychiatrist's couch; the purchase is written before the hospital
 * opens.
 */
#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct ConversationShots : ScriptedPlayer, Screen {};

TEST_F(ConversationShots, OnTheCouch) {
    Prefs::SetInt("Psychiatrist_purchased_0", 1);
    OpenQuiet();
    AwaitTheReplies();
    Shoot("conversation");
}

}  // namespace
}  // namespace game

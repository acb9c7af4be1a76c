#include "tests/support/ScriptedPlayer.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct ConversationShots : ScriptedPlayer, Screen {};

TEST_F(ConversationShots, OnTheCouch) {
    Prefs::SetInt("Psychiatrist_purchased_0", 1);
    OpenQuiet();
    const Ref<Patient> patient = Admit("Phycaitrist.Head.Greta");
    Approach(*patient);
    Until([] { return ReplyOffered(1); });
    Wait(0.3f);
    Shoot("conversation");
}

}  // namespace
}  // namespace game

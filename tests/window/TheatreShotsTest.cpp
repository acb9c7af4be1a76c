#include "tests/support/Theatre.h"
#include "tests/window/Screen.h"

namespace game {
namespace {

struct TheatreShots : Theatre, Screen {};

TEST_F(TheatreShots, SurgeryMode) {
    Admit("HeartTransplant.Body.Nora");
    WalkTo(theatre().pos->position() - kRight * 2.f);
    LookAt(theatre().layingCheckupPos->position() + kUp * 0.4f);
    Shoot("theatre");
    EnterSurgeryMode();
    Shoot("surgery-mode");
}

}  // namespace
}  // namespace game

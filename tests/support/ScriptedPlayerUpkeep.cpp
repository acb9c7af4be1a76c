/*
 * Clears mess and mends machines the way a player does: it walks up to a thing, looks at it and
 * works the on-screen buttons. CleanUpEverything hands pieces one by one to CleanUp, and Repair
 * calls CleanUp for a smell on its machine. Both CleanUp and Repair go through StepUpTo on each
 * attempt and throw after kMaxAttempts, so a piece that cannot be removed fails the test instead
 * of hanging it.
 */
#include "game/player/GarbageHandler.h"
#include "game/player/PlayerManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

// Enough for a full meter's worth of mess heaped on one spot.
constexpr int kMaxAttempts = 30;

}  // namespace

void ScriptedPlayer::StepUpTo(const GameObject& thing) {
    const Vec3 target = thing.GetComponent<Collider>()->worldCenter();
    const Vec3 foot{target.x, player().position().y, target.z};
    // A step short of it on the side the way comes from, or as near as the furniture allows.
    const std::vector<Vec3> way = NavMesh::FindPath(player().position(), foot);
    // The last leg of the path, reversed, tells on which side to stop. With a path of one point,
    // or a leg of 0.3 or less, it gives no direction, and the player's own backward is used.
    const Vec3 back = way.size() > 1 ? way[way.size() - 2] - foot : Vec3(0);
    WalkTo(foot + (glm::length(back) > 0.3f ? Normalized(back) : -player().forward()) * 0.9f);
    LookAt(ui().FpsCam->transform().position() + player().forward() * 0.2f + kUp);
    LookAt(target);
    Step(3);
    DismissReport();
}

void ScriptedPlayer::CleanUp(const Ref<GameObject>& piece) {
    // The Ref tests false once the piece is destroyed, which is what ends the loop.
    for (int attempt = 0; piece; ++attempt) {
        if (attempt == kMaxAttempts) {
            const Vec3 at = piece->transform().position();
            throw std::runtime_error(fmt::format("cannot remove the {} at {}, {}", piece->name, at.x, at.z));
        }
        StepUpTo(*piece);
        if (Visible("GarbageButton")) {
            Tap("GarbageButton");
            Until([] { return !PlayerManager::instance->garbage_item; });
        }
        for (const char* button : {"BroomButton", "SprayButton"}) {
            if (!Visible(button)) continue;
            Press(button);
            for (int frame = 0; frame < 110 && piece; ++frame) Step();
            Release();
        }
        Step();
    }
}

void ScriptedPlayer::CleanUpEverything() {
    const auto distance = [](const GameObject* piece) {
        return glm::distance(piece->transform().position(), player().position());
    };
    // The list is fetched again after each piece, and the nearest is measured from where the last
    // one left the player.
    for (auto left = GarbageHandler::Instance->Pieces(); !left.empty(); left = GarbageHandler::Instance->Pieces())
        CleanUp(std::ranges::min(left, {}, distance));
}

void ScriptedPlayer::Repair(HospitalRoom& machine) {
    for (int attempt = 0; !machine.isRepaired; ++attempt) {
        if (attempt == kMaxAttempts) throw std::runtime_error("cannot repair the " + ToString(machine.type));
        while (GameObject* smell = GarbageHandler::Instance->SmellOn(machine.gameObject())) CleanUp(smell);
        StepUpTo(machine.gameObject());
        if (Visible("RepairButton")) Hold("RepairButton", 3.1f);
    }
}

}  // namespace game

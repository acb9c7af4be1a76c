#include "game/player/CleanerHandler.h"

#include "game/player/GarbageHandler.h"

namespace game {
namespace {

using enum CleanerHandler::AnimationState;

/// Which kind of mess the piece is, by the list that holds it; idle for none.
CleanerHandler::AnimationState KindOf(const GameObject& piece) {
    const GarbageHandler& mess = *GarbageHandler::Instance;
    const auto holds = [&piece](const std::vector<Ref<GameObject>>& list) {
        return std::ranges::count(list, &piece, &Ref<GameObject>::get) > 0;
    };
    return holds(mess.garbages) ? garbage : holds(mess.dirts) ? dirt : holds(mess.smells) ? smell : idle;
}

}  // namespace

std::vector<Ref<GameObject>> CleanerHandler::Chores() const {
    return GarbageHandler::Instance->Pieces();
}

bool CleanerHandler::IsPending(const GameObject& piece) const {
    return KindOf(piece) != idle;
}

Routine CleanerHandler::Work(Ref<GameObject> piece) {
    const AnimationState kind = KindOf(*piece);
    if (kind == idle) co_return;
    SetAnimation(kind);
    co_await WaitForSeconds(kWorkSeconds);
    // Whoever finishes a piece first is the one who is paid for it.
    if (piece && IsPending(*piece)) GarbageHandler::Instance->Clear(*piece, nullptr);
}

void CleanerHandler::SetAnimation(AnimationState state) {
    PutAway({"walk", "dirt", "garbage", "smell"}, {Spray, cloth});
    switch (state) {
        case idle:
            break;  // the phone comes out when the hand is up
        case walk:
            animator->SetBool("walk", true);
            break;
        case dirt:
            Show(cloth);
            animator->SetBool("dirt", true);
            break;
        case garbage:
            animator->SetBool("garbage", true);
            break;
        case smell:
            Show(Spray);
            animator->SetBool("smell", true);
            break;
    }
}

}  // namespace game

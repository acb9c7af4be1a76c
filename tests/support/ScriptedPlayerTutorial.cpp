#include "engine/physics/Collider.h"
#include "game/store/LicenseManager.h"
#include "game/store/ShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

/// The first of a step's pieces of mess that is still there.
Ref<GameObject> Remaining(const GameObject& group) {
    for (Transform* piece : group.transform().children())
        if (!piece->gameObject().isPendingDestroy()) return &piece->gameObject();
    return nullptr;
}

}  // namespace

void ScriptedPlayer::Face(const GameObject& wide) {
    const Vec3 middle = wide.GetComponent<Collider>()->worldCenter();
    WalkTo(Vec3(middle.x, player().position().y, middle.z) + kForward * 2.f);
    LookAt(middle);
    Step(3);
    DismissReport();
}

bool ScriptedPlayer::BannerMoving() {
    const GameObject* banner = TutorialManager::instance ? TutorialManager::instance->objective.get() : nullptr;
    return banner && banner->activeInHierarchy() && banner->GetComponent<RectTransform>()->anchoredPosition.x != 0;
}

void ScriptedPlayer::FollowBanner() {
    TutorialManager& guide = tutorial();
    const int step = guide.step;
    // Whatever was opened on the way goes first.
    if (tablet().Tablet->activeSelf()) CloseTablet();
    // A camera turn takes the look away for a moment; its hints come with it.
    Until([&] { return !guide.CamBlock->activeSelf(); });
    switch (step) {
        case -1:
            break;
        case 0:
            Tap("SkipBtn");
            break;
        case 1:
            // Until a drag is taken for a look, and not by a panel on its way out.
            Until([&] {
                Press(Vec2(Application::screenSize()) / 2.f, 3);
                DragBy({60, 0}, 3);
                Release(3);
                return guide.IsInvoking("Continue") || guide.step != 1;
            });
            break;
        case 2:
            Until([&] {
                Press("JoystickBase", 3);
                DragBy({0, 60}, 3);
                Release(3);
                return guide.IsInvoking("Continue") || guide.step != 2;
            });
            break;
        case 3:
            Face(*guide.ForSaleBoard->FindChild("GymForSale"));
            Tap("interactButton");
            break;
        case 4:
            Tap("NamingDone");
            break;
        case 5:
            Face(*GameObject::Find("Entrance"));
            Tap("interactButton");
            break;
        case 6:
            CleanUp(Remaining(*guide.TrashBags));
            break;
        case 7:
            StepUpTo(*guide.Broom);
            Tap("interactButton");
            break;
        case 9:
            CleanUp(Remaining(*guide.Footprints));
            break;
        case 10:
            StepUpTo(*guide.Spray);
            Tap("interactButton");
            break;
        case 12:
            CleanUp(guide.Smell);
            break;
        case 16:
            OpenRegister();
            break;
        case 17:
            Until([] { return Visible("PopUpMessage"); });
            Tap(ToString(counter().CustomerQueue.front()->allottedRoom->type) + "Button");
            break;
        case 18:
            Tap("LeaveCounter");
            break;
        case 19: {
            Until([] { return NextToTreat(); });
            const Ref<Patient> first = NextToTreat();
            // Stepping into the clinic turns the camera to the patient; the cure begins once it is done.
            WalkTo(first->allottedRoom->pos->position() + kForward);
            Until([&] { return !guide.CamBlock->activeSelf(); });
            Treat(first);
            break;
        }
        default:
            throw std::runtime_error(fmt::format("the tutorial rests at step {}", step));
    }
    // The mess of a step goes one piece at a time.
    if (step != 6 && step != 9) Until([&] { return guide.step != step || !gym().IsTutorial; });
}

void ScriptedPlayer::FollowTutorial() {
    for (int move = 0; gym().IsTutorial; ++move) {
        if (move == 60) throw std::runtime_error(fmt::format("still at step {}", tutorial().step));
        FollowBanner();
    }
}

void ScriptedPlayer::FollowShopTutorial() {
    // The lesson waits for the play view.
    CloseTablet();
    Until([] { return tutorial().TabFinger->activeInHierarchy(); });
    OpenTablet(TabletHandler::kMachines);
    Until([] { return tutorial().itemFinger->activeInHierarchy(); });
    BuyRow(*ShopManager::instance->shopItems.front());
    CloseTablet();
}

bool ScriptedPlayer::FollowLicenceTutorial() {
    OpenTablet(TabletHandler::kLicences);
    Until([] { return tutorial().LicenseItemFinger->activeInHierarchy(); });
    const bool bought = BuyRow(LicenseManager::instance->items.front()->gameObject());
    CloseTablet();
    return bought;
}

}  // namespace game

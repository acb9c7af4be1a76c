/*
 * Plays the hospital's upkeep from the player's side: picking up bags, sweeping, spraying,
 * repairing and carrying boxes. The mess handler holds the pieces and feeds a meter at 0.05 for
 * each, the player manager knows what the hands hold, and rewards show up as experience and saved
 * progress. Tests place a piece, walk up to it, hold or tap a button and then compare these.
 * References to pieces turn null when the piece is destroyed, which is how the tests see that a
 * chore is finished. Saved values are written before opening, as the game picks them up at its
 * start.
 */
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelUpManager.h"
#include "game/player/GarbageHandler.h"
#include "game/player/PlayerManager.h"
#include "game/player/ToolHandler.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "game/scenes/kit/Kit.h"
#include "game/store/Package.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

struct Upkeep : ScriptedPlayer {
    static GarbageHandler& mess() { return *GarbageHandler::Instance; }
    static PlayerManager& hands() { return *PlayerManager::instance; }
    static float meter() { return ui().GarbageFill->fillAmount(); }
    static int Progress(AchievementType type) { return Prefs::GetInt(ToString(type) + "_currentProgress"); }

    // The extra frame is needed because the saved mess is put down after opening, not during it.
    void OpenWithMess(float saved) {
        Prefs::SetFloat("Garbage", saved);
        OpenQuiet();
        Step();
    }
    // The handler chooses a random spot, so the newest piece is moved to the wanted one
    // afterwards. It is still registered and counted like any other patch.
    static Ref<GameObject> Dirt(Vec2 at) {
        mess().PlaceRandomDirt();
        mess().dirts.back()->transform().SetPosition({at.x, kFloorLevel, at.y});
        return mess().dirts.back();
    }
};

TEST_F(Upkeep, EachChoreLowersTheMeterAndPaysOnce) {
    OpenQuiet();
    mess().PlaceRandom();
    mess().PlaceRandomDirt();
    mess().PlaceSmell();
    // Three pieces make 0.15 on the meter, and the last number is what should remain after each
    // chore: 0.1, 0.05 and then 0. The references are taken before anything is cleaned, because
    // the lists shrink along the way.
    const std::tuple<Ref<GameObject>, AchievementType, float> chores[] = {
        {mess().garbages.at(0), AchievementType::GarbagePicked, 0.1f},
        {mess().dirts.at(0), AchievementType::DirtCleaned, 0.05f},
        {mess().smells.at(0), AchievementType::SmellRemoved, 0}};
    for (int done = 0; const auto& [piece, achievement, left] : chores) {
        SCOPED_TRACE(piece->name);
        CleanUp(piece);
        EXPECT_EQ(meter(), left);
        EXPECT_EQ(Prefs::GetFloat("Garbage"), left);
        // The counter is raised here, so the expected totals are 10, 20 and 30. A chore that paid
        // twice would show at once.
        EXPECT_EQ(LevelUpManager::Xp(), 10 * ++done);
        EXPECT_EQ(Progress(achievement), 1);
    }
    EXPECT_TRUE(mess().garbages.empty() && mess().dirts.empty() && mess().smells.empty());
}

TEST_F(Upkeep, SweepingResumesWhereItStoppedAndGoesOnToTheNextPatch) {
    OpenQuiet();
    // Both patches lie on the same spot, so one stance reaches both and the sweep can pass from
    // one to the other.
    const Ref<GameObject> under = Dirt({4, 5}), over = Dirt({4, 5});
    // The sum is used because either patch may be the one swept first.
    const auto opacity = [&] {
        return under->GetComponentInChildren<SpriteRenderer>()->color().a +
               over->GetComponentInChildren<SpriteRenderer>()->color().a;
    };
    StepUpTo(*under);
    // Sweeping takes 0.01 of opacity per frame. Half a second is 30 frames, so the sum falls from
    // 2 to 1.7, and the second of waiting must neither restore nor lower it.
    Hold("BroomButton", 0.5f);
    Wait(1);
    EXPECT_NEAR(opacity(), 1.7, 0.03);

    Press("BroomButton");
    // The button stays down while time stands still. The scale must be set back to 1, or the wait
    // below would never see the patches go.
    Time::SetTimeScale(0);
    Wait(3);
    EXPECT_NEAR(opacity(), 1.7, 0.03) << "nothing is swept behind a report";
    Time::SetTimeScale(1);
    // The remaining 1.7 takes 170 frames. Both patches must go under the one press, without a
    // pause between them beyond the slack.
    EXPECT_NEAR(WaitFor([&] { return !under && !over; }), 170 * kFrame, 2 * kSlack);
    Step();
    EXPECT_FALSE(hands().HoldingSomthing || Named("HeldBroom").activeSelf());
}

TEST_F(Upkeep, APressFindsThePatchAgainAfterItsNeighbourLeftTheReach) {
    OpenQuiet();
    const Ref<GameObject> kept = Dirt({4, 5}), other = Dirt({4, 5});
    StepUpTo(*kept);
    // The neighbour is taken out of reach while the player stands still, so the remaining patch
    // has to be found again without a new look. Two seconds are enough for one whole patch.
    other->transform().SetPosition({-8, kFloorLevel, 0});
    Step(3);
    Hold("BroomButton", 2);
    EXPECT_FALSE(kept);
}

TEST_F(Upkeep, ARepairTakesThreeUnbrokenSeconds) {
    OpenQuiet();
    HospitalRoom& clinic = Room(RoomType::Clinic);
    StepUpTo(clinic.gameObject());
    EXPECT_FALSE(Visible("RepairButton")) << "nothing is worn yet";
    clinic.SetHealth(-2);
    Step(2);
    // Two holds of 2.8 seconds add up to 5.6, far more than the 3 needed, yet neither is long
    // enough by itself. This fails if progress is kept between presses.
    for (int i = 0; i < 2; ++i) Hold("RepairButton", 2.8f);
    Press("RepairButton");
    Wait(1);
    // Here the finger stays down but the view leaves the machine after a second, which must break
    // the repair just as a release does.
    LookAt(player().position() + kUp * 5.f + player().forward());
    Wait(3);
    Release();
    EXPECT_EQ(clinic.health(), -2);
    EXPECT_EQ(LevelUpManager::Xp(), 0);
    EXPECT_FALSE(Visible("RepairFill"));

    Repair(clinic);
    // A finished repair brings the health to 3, saves it, pays once and takes both the button and
    // the error sign away.
    EXPECT_EQ(Prefs::GetInt("Clinic0_Health"), 3);
    EXPECT_EQ(LevelUpManager::Xp(), 10);
    EXPECT_EQ(Progress(AchievementType::MachinesRepaired), 1);
    EXPECT_FALSE(Visible("RepairButton") || clinic.RepairError->activeSelf());
}

TEST_F(Upkeep, AToolHeldFromTheEdgeOfReachFinishesHoweverTheViewBobsButNotWhenLookingAway) {
    OpenQuiet();
    HospitalRoom& seats = Room(RoomType::SittingArea);
    // With the seats as the only bought machine, the smell has to appear there, within reach of
    // the tested stance.
    gym().PurchasedMachines = {&seats};
    const auto dirt = [] { return Dirt({4, 5}); };
    const auto smell = [] {
        mess().PlaceSmell();
        return mess().smells.back();
    };
    const auto wornSeats = [&] {
        seats.SetHealth(-2);
        return Ref<GameObject>(&seats.gameObject());
    };
    // A patch or smell is destroyed when done, while a machine stays and only changes its flag, so
    // the tools need different signs of success.
    const auto gone = [](const Ref<GameObject>& piece) { return !piece; };
    const auto repaired = [&](const Ref<GameObject>&) { return seats.isRepaired; };
    const struct {
        const char* button;
        std::function<Ref<GameObject>()> make;
        std::function<bool(const Ref<GameObject>&)> done;
        float seconds;
    } tools[] = {{"BroomButton", dirt, gone, 1.8f},
                 {"SprayButton", smell, gone, 1.8f},
                 {"RepairButton", wornSeats, repaired, 3.1f}};
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.button);
        Ref<GameObject> piece = tool.make();
        StepUpTo(*piece);
        const Vec3 point = piece->GetComponent<Collider>()->worldCenter();
        const auto offered = [&] { return Visible(tool.button); };
        const auto holdUntilDone = [&](const std::string& how) {
            // No level-up report in the middle of a hold.
            Prefs::SetInt("xp", 0);
            Press(tool.button);
            // Counts frames up to the time allowed but stops as soon as the work is done, so the
            // button is not held into the next piece.
            for (int frame = 0; frame < tool.seconds / kFrame && !tool.done(piece); ++frame) Step();
            EXPECT_TRUE(tool.done(piece)) << how;
            Release();
        };
        const float edge = StandAtTheEdgeOfReach(point, offered);
        // Starts at the farthest distance that still offers the tool and moves in by 5 mm, 5 cm
        // and half a metre. The first round uses the piece and stance already there; the later
        // ones need a new piece, since the one before was used up.
        for (const float distance : {edge, edge - 0.005f, edge - 0.05f, edge - 0.5f}) {
            if (distance != edge) {
                piece = tool.make();
                StandOff(point, distance);
            }
            ASSERT_TRUE(offered()) << distance;
            holdUntilDone(fmt::format("standing {:.3f} m away", distance));
        }
        // Walking up with a view that falls just short, until the bob of the walk brings the piece into reach.
        piece = tool.make();
        StandOff(point, edge + 0.005f);
        // Multiplying by (1, 0, 1) drops the height, so the player is set back along the floor on
        // the same line, 0.6 beyond the edge.
        const Vec3 back = point + Normalized((player().position() - point) * Vec3(1, 0, 1)) * (edge + 0.6f);
        Teleport({back.x, back.z});
        WalkUntilOffered(offered);
        holdUntilDone("walking up until it is offered");

        piece = tool.make();
        StandOff(point, edge - 0.1f);
        Press(tool.button);
        Wait(0.2f);
        // The view turns straight up with the button still down. The work must stop, the hands
        // must be empty and the button gone, and afterwards the same piece must still be
        // finishable.
        LookAt(ui().FpsCam->transform().position() + kUp);
        Wait(tool.seconds);
        Release();
        EXPECT_FALSE(tool.done(piece) || hands().HoldingSomthing || Visible(tool.button)) << "looking away";
        StandOff(point, edge - 0.5f);
        holdUntilDone("coming back to it");
    }
}

TEST_F(Upkeep, TheToolsPanelSwapsTheToolInHand) {
    OpenQuiet();
    HospitalRoom& seats = Room(RoomType::SittingArea);
    // The seats are worn out so that the wrench has something to repair; otherwise its button
    // would not be offered.
    seats.SetHealth(0);
    StepUpTo(seats.gameObject());
    for (const auto& [choice, offered] :
         {std::pair{"TakeBroom", "BroomButton"}, {"TakeSpray", "SprayButton"}, {"TakeWrench", "RepairButton"}}) {
        Tap("ToolsButton");
        Tap(choice);
        Step(2);
        // The panel is in the list although no choice offers it, so the check also proves that it
        // closed after the choice.
        for (const std::string_view button : {"BroomButton", "SprayButton", "RepairButton", "ToolsPanel"})
            EXPECT_EQ(Visible(button), button == offered) << button << " after " << choice;
    }
}

TEST_F(Upkeep, TheTutorialMovesOnWithTheThirdBagAndTheThirdPatch) {
    OpenQuiet();
    // Past the start, which would begin the tutorial from its first step.
    Wait(0.6f);
    // The tutorial is switched on by hand, after the start has passed, and then placed directly at
    // the steps that wait for bags and patches.
    gym().IsTutorial = true;
    int& step = TutorialManager::instance->step;
    for (const auto& [waitingAt, place] :
         {std::pair{6, &GarbageHandler::PlaceRandom}, {9, &GarbageHandler::PlaceRandomDirt}}) {
        step = waitingAt;
        // The check at the top of the loop runs before each piece, so the step must still be
        // unchanged after the second one and move only with the third.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(step, waitingAt);
            (mess().*place)();
            CleanUpEverything();
        }
        EXPECT_GT(step, waitingAt);
    }
}

TEST_F(Upkeep, TheSavedAmountOfMessIsBackAtTheNextStart) {
    // A piece is worth 0.05, so 0.35 gives 7. The difference of two floats need not equal 0.1f
    // exactly and must still give 2. Large values stop at 20, while a negative one and NaN give
    // none.
    const std::pair<float, size_t> cases[] = {{0.35f, 7}, {0.15f - 0.05f, 2}, {1, 20}, {1e30f, 20}, {-4, 0}, {NAN, 0}};
    for (const auto& [saved, pieces] : cases) {
        OpenWithMess(saved);
        EXPECT_EQ(mess().Pieces().size(), pieces) << saved;
        EXPECT_FLOAT_EQ(meter(), 0.05f * static_cast<float>(pieces));
    }
}

TEST_F(Upkeep, TheTwentyFirstPieceIsRefused) {
    OpenWithMess(1);
    for (int round = 0; round < 20; ++round) {
        // Round 0 clears 1 piece and round 19 clears 20. The 25 attempts that follow must fill
        // exactly the gap: with 19 left, the first is accepted and the other 24 are refused.
        // Taking index 0 anew each time works because the list shrinks.
        for (int i = 0; i <= round; ++i) mess().Clear(*mess().Pieces().at(0), nullptr);
        for (int i = 0; i < 25; ++i) mess().PlaceRandomDirt();
        ASSERT_EQ(mess().Pieces().size(), 20);
    }
}

TEST_F(Upkeep, AStartWithNowhereToPutMessPlacesNone) {
    Prefs::SetFloat("Garbage", 0.5f);
    Open();
    // The areas are emptied between opening and the first frames, before the saved mess is put
    // down. The pool, the one machine left, takes no smell, so the start must cope with having no
    // place at all.
    mess().areas.clear();
    gym().PurchasedMachines = {&Room(RoomType::SwimingPool)};
    Step(2);
    EXPECT_TRUE(mess().Pieces().empty());
}

/// A hospital with every room, machine and wing, and the expansion's floor among the areas.
struct GrownHospital : Upkeep {
    // The first opening is needed to get the list of machines, whose names for saving are then
    // marked as bought. This takes effect when a test opens the game again.
    GrownHospital() {
        OpenQuiet();
        for (const HospitalRoom* machine : gym().Machines) Prefs::SetInt(machine->purchasedPref, 1);
        for (const char* licence : {"ExpansionLicense", "SwimingPoolLicense", "ShopLicense"}) Prefs::SetInt(licence, 1);
    }
};

TEST_F(GrownHospital, EveryMachineCanBeFreedOfItsSmellAndRepaired) {
    OpenWithMess(0);
    for (const Ref<HospitalRoom>& machine : gym().Machines) {
        if (machine->type == RoomType::SwimingPool) continue;
        // Limiting the bought machines to one forces the smell onto the machine under test.
        gym().PurchasedMachines = {machine};
        mess().PlaceSmell();
        machine->SetHealth(0);
        StepUpTo(machine->gameObject());
        // The machine is both smelly and worn, and the spray must be offered. After the repair the
        // meter must read 0, so the smell has to be gone as well.
        EXPECT_TRUE(Visible("SprayButton")) << ToString(machine->type);
        Repair(*machine);
        EXPECT_EQ(meter(), 0);
    }
}

TEST_F(GrownHospital, ThePlayerBringsAFullMeterToZeroWhereverTheMessFalls) {
    // The places are random, so the full meter is cleaned several times over.
    for (int round = 0; round < 4; ++round) {
        OpenWithMess(1);
        ASSERT_EQ(mess().areas.size(), 3);
        CleanUpEverything();
        EXPECT_EQ(meter(), 0);
    }
    for (const GameObject* area : mess().areas) {
        const Bounds floor = area->GetComponent<MeshRenderer>()->bounds();
        for (const int corner : {0, 1, 4, 5}) {
            mess().PlaceRandom();
            // Bags are moved to corners of the floor, the spots hardest to reach, which random
            // placing would seldom hit.
            mess().garbages.back()->transform().SetPosition(floor.Corner(corner));
        }
    }
    CleanUpEverything();
}

struct Carrying : Upkeep {
    Carrying() { OpenQuiet(); }

    static Ref<GameObject> Box() {
        // Builds a box that behaves like a delivered one: solid, with a body that falls, and
        // holding a quantity of 3.
        GameObject& box = Node("Box", nullptr, {2, kFloorLevel + 0.2f, 3});
        MakeInteractable(box, "Package", Shape::Box(Vec3(0.4f)), Collider::Mode::Solid);
        box.AddComponent<Rigidbody>();
        box.AddComponent<Package>().quantity = 3;
        return &box;
    }
    void PickUp(const GameObject& box) {
        StepUpTo(box);
        Tap("PickupButton");
    }
};

TEST_F(Carrying, HandsThatCarryABoxStayBusy) {
    const Ref<GameObject> box = Box(), second = Box();
    second->transform().SetPosition({6, kFloorLevel + 0.2f, 5});
    mess().PlaceRandom();
    PickUp(*box);
    OpenTablet(TabletHandler::kMachines);
    CloseTablet();
    EXPECT_TRUE(hands().HoldingSomthing) << "the tablet puts the tools away, not the box";
    StepUpTo(*second);
    EXPECT_FALSE(Visible("PickupButton"));
    // Choosing a tool, or bare hands, must not make the game forget the box.
    for (const ToolsType tool : {ToolsType::Broom, ToolsType::Hands}) {
        ToolHandler::Instance->SelectTool(tool);
        EXPECT_TRUE(hands().HoldingSomthing);
    }
    // As buttons left over from an earlier look would.
    hands().PickUpPackage(*second);
    hands().PickGarbage(*mess().garbages.at(0));
    hands().DisposeGarbage();
    Wait(1);
    // The first box must still be the one held, and the meter at 0.05 shows that the bag was not
    // taken.
    EXPECT_EQ(&hands().package->gameObject(), box);
    EXPECT_EQ(meter(), 0.05f);
    Tap("DropButton");
    // Neither box may remain attached to a parent after the drop, not even the one that was
    // refused.
    EXPECT_FALSE(hands().HoldingSomthing || box->parent() || second->parent());
}

TEST_F(Carrying, ABoxDroppedAtOnceOrIntoAWallLandsOnThePlayersSide) {
    const Ref<GameObject> box = Box();
    PickUp(*box);
    // Dropping at once catches the box while it may still be on its way to the hands.
    Tap("DropButton");
    Wait(2);
    EXPECT_THAT(box->transform().position(), IsNear(player().position(), 1.5));

    PickUp(*box);
    // The player stands 0.42 from the wall and looks at a point behind it, so a box released
    // straight ahead would end up outside the hall.
    Teleport({4, plan::kHall.max.y - 0.42f});
    LookAt({4, kFloorLevel + 1.64f, 20});
    Wait(0.6f);
    Tap("DropButton");
    Wait(3);
    EXPECT_LT(box->transform().position().z, plan::kHall.max.y);
    EXPECT_GT(box->transform().position().y, kFloorLevel);
}

TEST_F(Carrying, AThrownBoxIsLostWithoutAReward) {
    const Ref<GameObject> box = Box();
    PickUp(*box);
    Tap("ThrowButton");
    // The throw ends between 0.65 and 0.75 seconds. Until then the box exists near the bin and the
    // hands count as busy; after it both the box and the buttons are gone.
    Wait(0.65f);
    EXPECT_THAT(box->transform().position(), IsNear(gym().TrashPos->position(), 2.5));
    EXPECT_TRUE(hands().HoldingSomthing);
    Wait(0.1f);
    EXPECT_FALSE(box || hands().HoldingSomthing || Visible("DropButton") || Visible("ThrowButton"));
    EXPECT_EQ(LevelUpManager::Xp(), 0);
    EXPECT_EQ(TimesPlayed("BoxThrow"), 1);
}

TEST_F(Carrying, ABagTakenInMidFlightFreesTheHandsAndCountsOnce) {
    for (int i = 0; i < 2; ++i) mess().PlaceRandom();
    StepUpTo(*mess().garbages.at(0));
    Tap("GarbageButton");
    Wait(0.2f);
    // The bag is cleared while it flies to the hands. The hands must not wait for a piece that is
    // gone, and the one reward of 10 must not be paid again on arrival.
    mess().Clear(*hands().garbage_item, nullptr);
    Wait(0.4f);
    EXPECT_FALSE(hands().HoldingSomthing);
    EXPECT_EQ(meter(), 0.05f);
    EXPECT_EQ(LevelUpManager::Xp(), 10);
}

}  // namespace
}  // namespace game

/*
 * Checks the rooms of the hospital scene: what is bought, how worn it is, who sits where and how
 * players and patients move through it. Most tests write preferences, load the scene and compare
 * flags of scene objects with the stored keys, while others walk the player or send patients along
 * the navigation mesh. Licences and purchases are written before a load, since that is when the
 * scene takes them up. Two further tests cover the translated signs and the calling order of the
 * event hub.
 */
#include <nlohmann/json.hpp>

#include "engine/physics/Collider.h"
#include "engine/platform/Assets.h"
#include "engine/text/TextMesh.h"
#include "game/core/EventManager.h"
#include "game/scenes/hospital/FloorPlan.h"
#include "tests/support/HospitalTest.h"

namespace game {
namespace {

using Rooms = HospitalTest;

using Signs = HospitalTest;

TEST_F(Rooms, PurchasesAndWearAreLoadedAndStored) {
    // The index follows "_purchased_" in this key but comes straight after the type in the health
    // key: Clinic_purchased_1 and Clinic1_Health are the same room.
    Prefs::SetInt("Clinic_purchased_1", 1);
    Prefs::SetInt("Clinic1_Health", 2);
    OpenQuiet();
    EXPECT_EQ(Prefs::GetInt("Clinic_purchased_0"), 1) << "the first clinic is free";
    EXPECT_EQ(Room(RoomType::Clinic, 1).health(), 2);
    EXPECT_THAT(gym().PurchasedMachines,
                testing::UnorderedElementsAre(&Room(RoomType::Clinic, 0), &Room(RoomType::Clinic, 1),
                                              &Room(RoomType::SittingArea)));
    EXPECT_FALSE(Prefs::HasKey("SittingArea_purchased_0")) << "bought with the scene";

    HospitalRoom& surgery = Room(RoomType::Surgery);
    EXPECT_TRUE(surgery.lockObj->activeSelf() && !surgery.Model->activeSelf());
    // Exactly the price, which has to be enough.
    GymManager::SetCash(100);
    ui().BuyRoom(100, surgery, [&] { surgery.OnPurchased(); });
    EXPECT_EQ(Prefs::GetInt("Surgery_purchased_0"), 1);
    EXPECT_TRUE(!surgery.lockObj->activeSelf() && surgery.Model->activeSelf());
    // Health below zero is stored as it is and not raised to 0.
    Room(RoomType::Clinic).SetHealth(-1);
    EXPECT_EQ(Prefs::GetInt("Clinic0_Health"), -1);
}

TEST_F(Rooms, NeedRepairExactlyWhileTheirHealthIsGone) {
    Prefs::SetInt("Clinic0_Health", 0);
    Prefs::SetInt("SwimingPool_purchased_0", 1);
    OpenQuiet();
    // The flag, the error sign and the particles have to agree, so a room counts as marked only
    // when all three say so.
    const auto marked = [](const HospitalRoom& room) {
        return !room.isRepaired && room.RepairError->activeSelf() && room.repairParticle->activeSelf();
    };
    HospitalRoom& clinic = Room(RoomType::Clinic);
    EXPECT_TRUE(marked(clinic));
    // Crosses the limit between 0 and 1 in both directions, so the marks have to go away as well
    // as appear.
    for (const int health : {3, -2, 1, 0}) {
        clinic.SetHealth(health);
        EXPECT_EQ(marked(clinic), health <= 0) << health;
        EXPECT_EQ(clinic.isRepaired, health > 0) << health;
    }
    // The pool does not wear: setting its health to 0 leaves it at 3.
    Room(RoomType::SwimingPool).SetHealth(0);
    EXPECT_EQ(Room(RoomType::SwimingPool).health(), 3);
    EXPECT_TRUE(Room(RoomType::SwimingPool).isRepaired);
}

TEST_F(Signs, ReadInTheLanguageThePlayerChose) {
    Prefs::SetInt("ExpansionLicense", 1);
    Prefs::SetInt("ShopLicense", 1);
    // A clinic without health is there for the REPAIR sign.
    Prefs::SetInt("Clinic0_Health", 0);
    OpenQuiet();
    ChooseLanguage("Spanish");
    const nlohmann::json table = Assets::LoadJson("localization.json");
    for (const std::string term : {"SHOP", "REPAIR", "RECEPTION", "DELIVERIES", "EXIT", "TRASH"}) {
        int seen = 0;
        for (const auto& object : World::Get().objects()) {
            // Hidden signs are passed over. The count below makes sure that at least one was
            // compared, or a term with no visible sign would pass unnoticed.
            if (object->name != "Sign " + term || !object->activeInHierarchy()) continue;
            EXPECT_EQ(object->FindChild("Lettering")->GetComponent<TextMesh>()->text, table.at(term).at("Spanish"))
                << term;
            ++seen;
        }
        EXPECT_GT(seen, 0) << term;
    }
}

TEST_F(Rooms, AWaitingAreaHandsOutThreeSeatsLowestFirst) {
    OpenQuiet();
    HospitalRoom& area = Room(RoomType::SittingArea);
    // Each call takes a seat, and the order must be that of the list. The fourth call finds none
    // left and returns null.
    for (WaitingSpots& seat : area.waitingSpotsList) EXPECT_EQ(area.SpotInRoom(), &seat);
    EXPECT_EQ(area.SpotInRoom(), nullptr);
    EXPECT_TRUE(area.isOccupied && !gym().IsRoomAvailable());

    area.LeaveRoom(area.waitingSpotsList[1]);
    // Leaving the same seat again changes nothing: the count goes from 3 to 2 and not to 1.
    area.LeaveRoom(area.waitingSpotsList[1]);
    EXPECT_EQ(area.waitingPosCount, 2);
    EXPECT_TRUE(!area.isOccupied && gym().IsRoomAvailable());
    // Seats 0 and 2 are still taken, so the lowest free one is the middle seat.
    EXPECT_EQ(area.SpotInRoom(), &area.waitingSpotsList[1]);
}

TEST_F(Rooms, WalkingThroughADoorSaysWhichRoomThePlayerIsIn) {
    for (const char* key : {"Clinic_purchased_1", "Surgery_purchased_0", "Psychiatrist_purchased_0"})
        Prefs::SetInt(key, 1);
    OpenQuiet();
    EXPECT_EQ(ray().roomType, RoomType::None);
    for (const HospitalRoom* room : gym().Machines) {
        if (!room->isRoom) continue;
        WalkTo(room->pos->position());
        EXPECT_EQ(ray().roomType, room->type);
        // Back into the hall after each room, so that the next door is entered from outside and
        // leaving is checked too.
        WalkTo(counter().transform().position() - kForward * 1.5f);
        EXPECT_EQ(ray().roomType, RoomType::None);
    }
}

TEST_F(Rooms, ThePlayerCannotEnterWhatIsNotBought) {
    OpenQuiet();
    // Starts in the hall before the door of the surgery, which has not been bought.
    Teleport({plan::kSurgery.doorX, -4.5f});
    LookAt(player().position() + Vec3(0, 1.6f, -5));
    SetKey(Key::W, true);
    Wait(2);
    // The floor plan is two-dimensional, and its y is the world's z. A larger z means the player
    // is still on the hall's side of the door.
    EXPECT_GT(player().position().z, plan::kHall.min.y);
    EXPECT_EQ(ray().roomType, RoomType::None);
    EXPECT_TRUE(gym().GymWall->activeSelf() && gym().PoolWall->activeSelf() && gym().ProteinShopCanvas->activeSelf());

    Prefs::SetInt("ExpansionLicense", 1);
    Prefs::SetInt("ShopLicense", 1);
    // The licences take effect with this load. Both together remove the gym wall and open the
    // shop, but leave the pool wall standing.
    SceneManager::LoadScene("Brevanor");
    Step(2);
    EXPECT_TRUE(!gym().GymWall->activeSelf() && gym().PoolWall->activeSelf() && gym().ProteinShopThings->activeSelf());
}

TEST_F(Rooms, EveryPatientPointIsOnTheMeshAndFiveSecondsFromBeingOutOfSight) {
    OpenQuiet();
    std::vector<Vec3> points;
    // Ten places in the queue, one unit apart.
    for (float place = 0; place < 10; ++place) points.push_back(gym().CashCounterQueue->position() + kForward * place);
    for (const HospitalRoom* room : gym().Machines) {
        if (room->isRoom) points.insert(points.end(), {room->pos->position(), room->layingPos->position()});
        for (const WaitingSpots& seat : room->waitingSpotsList) points.push_back(seat.position->position());
    }
    std::vector<Ref<Patient>> leaving;
    for (const Vec3& point : points) {
        // A path may end at the nearest reachable spot instead of the point itself, so its end is
        // compared with the point.
        const auto way = NavMesh::FindPath(gym().spwanPoint->position(), point);
        ASSERT_FALSE(way.empty());
        EXPECT_THAT(way.back(), IsNear(point, 0.08));
        leaving.push_back(Spawn("Fever.Head.Otto"));
    }
    // All patients are spawned before the first is sent off, so that one wait measures every one
    // of them.
    for (size_t i = 0; i < points.size(); ++i) {
        leaving[i]->transform().SetPosition(points[i]);
        leaving[i]->CustomerDone(10);
    }
    // Just short of five seconds, by which time each must be past the hall's edge, close to the
    // middle line.
    Wait(4.95f);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 at = leaving[i]->transform().position();
        EXPECT_TRUE(std::abs(at.x) < 1 && at.z < plan::kHall.min.y - 0.2f)
            << testing::PrintToString(points[i]) << " got to " << testing::PrintToString(at);
    }
}

TEST_F(Rooms, TheEventHubCallsASnapshotInSubscriptionOrder) {
    const GameObject& owner = GameObject::Create("owner");
    std::string heard;
    // Captured by reference, because the first handler is added before the second one has its
    // token.
    Token second = 0;
    EventManager::_moan.Add(&owner, [&] {
        heard += '1';
        EventManager::_moan.Remove(second);
        EventManager::_moan.Add(&owner, [&] { heard += '3'; });
    });
    second = EventManager::_moan.Add(&owner, [&] { heard += '2'; });
    EventManager::OnMoan();
    EventManager::OnMoan();
    // Round one calls 1 and 2: handler 2 is removed while the round runs but is still in the
    // snapshot, and the new handler 3 is not. Round two calls 1 and 3, and the 3 added during it
    // is not heard.
    EXPECT_EQ(heard, "1213");
}

}  // namespace
}  // namespace game

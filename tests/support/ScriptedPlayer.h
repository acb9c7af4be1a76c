#pragma once

#include "game/store/TabletHandler.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/HospitalTest.h"

namespace game {

class Package;
class RackItem;

/// A competent player, who knows every chore and cure and does them through input alone.
class ScriptedPlayer : public HospitalTest {
protected:
    /// Waits for something, closing any level-up report meanwhile.
    void Until(const std::function<bool()>& condition);

    // The tablet: ScriptedPlayerTablet.cpp.
    static TabletHandler& tablet() { return *TabletHandler::Instance; }
    /// Opens the tablet, unless it is open, and turns to a screen.
    void OpenTablet(TabletHandler::Page page);
    /// Turns the wheel until a row of the screen's list, or a widget on one, is in view.
    void ScrollTo(const GameObject& row);
    /// Taps this very widget, after scrolling to it if it is in a list.
    void TapWidget(const GameObject& widget);
    /// Taps a row and pays on the purchase panel. False, with the panel closed, when it was not offered or too dear.
    bool BuyRow(const GameObject& row);
    /// The same from the play view and back to it.
    bool BuyOnTablet(TabletHandler::Page page, const GameObject& row);
    /// Also waits for the controls to come back, as they do after a cut-scene.
    void CloseTablet();
    // Each of these starts and ends in the play view, and says whether the purchase went through.
    bool BuyMachine(const HospitalRoom& machine);
    bool BuyLicence(LicensesPrefs licence);
    /// Pays the newest unpaid bill.
    bool PayBill();
    /// At the register. A card follows the level and the wallet only while a patient is queued.
    bool BuyRoom(const HospitalRoom& room);

    // Stock and rewards: ScriptedPlayerStock.cpp.
    /// The delivered box; empty when the pack is locked or too dear.
    Ref<Package> OrderPack(StoreItem item);
    /// Walks to a box on the ground and taps the button that it offers. False when the box went meanwhile.
    bool ReachFor(const Package& box, const Button& button);
    void PickUpBox(const Package& box);
    /// Places units from the box in hand until it is empty or the rack refuses, and returns how many.
    int StockRack(const RackItem& rack, int most = 12);
    /// For an emptied box.
    void BinBox(const Ref<Package>& box);
    /// Leave it with "LeaveShopCounter".
    void OpenShopCounter();
    bool BuyBillboard(int index);
    /// Claims every finished mission and returns how many there were.
    int ClaimMissions();

    /// Registers whoever is queued, for as long as there is a place for them.
    void WorkTheRegister();
    /// A patient who is in a room or on the way to one.
    static Ref<Patient> NextToTreat();
    /// Uses whichever button the treatment offers until the patient is done.
    void Treat(const Ref<Patient>& patient);

    // At the operating table: ScriptedPlayerSurgery.cpp.
    /// Walks up to the table and waits until the camera is over it.
    void EnterSurgeryMode();
    /// Steps back and waits until the camera has returned.
    void LeaveSurgeryMode();
    /// Walks up to the table and looks at the head on it, once there is one.
    void ApproachTheHead();
    /// Works on the head in view until the condition holds.
    void OperateOnTheHead(const std::function<bool()>& done);

    // The heart transplant: ScriptedPlayerTransplant.cpp.
    /// Operates on the body on the table until that step has begun.
    void TransplantUpTo(int step);
    /// The whole of it, until the patient is done.
    void Transplant(const Ref<Patient>& patient);

    // At the couch: ScriptedPlayerCouch.cpp.
    /// Whether the first (0) or second (1) reply can be tapped.
    static bool ReplyOffered(int index);
    /// Answers the patient being looked at until it gets up, with the preferred reply where there is a choice.
    void Converse(const Ref<Patient>& patient, int preferred = 0);
    /// Brings Greta to the couch and waits until both her replies are offered, for a picture.
    Ref<Patient> AwaitTheReplies();

    // Upkeep: ScriptedPlayerUpkeep.cpp.

    /// Walks up to a thing and looks at it with empty hands, so that its tool or button is offered.
    void StepUpTo(const GameObject& thing);
    /// Bins, sweeps or sprays a piece of mess, and whatever other mess is in its way.
    void CleanUp(const Ref<GameObject>& piece);
    /// Removes every listed piece of mess, the nearest first.
    void CleanUpEverything();
    /// Sprays a worn machine's smells away, then repairs it.
    void Repair(HospitalRoom& machine);

    // The tutorial: ScriptedPlayerTutorial.cpp.
    static TutorialManager& tutorial() { return *TutorialManager::instance; }
    /// Whether the banner is on the screen and out of its frame.
    static bool BannerMoving();
    /// Stands in front of something wide that faces the street, and looks at its middle.
    void Face(const GameObject& wide);
    /// Does what the banner of the current step asks, and waits until the tutorial has moved on.
    void FollowBanner();
    /// Follows the banners from the first objective until the first patient is cured.
    void FollowTutorial();
    /// Waits for the shop lesson and buys what it points at.
    void FollowShopTutorial();
    /// The licence lesson, which a level-up can start at any time: to the licences and the first of them.
    /// Says whether it was bought.
    bool FollowLicenceTutorial();

    // A campaign: ScriptedPlayerCampaign.cpp.

    /// One thing that is for sale.
    struct Offer {
        std::string name;
        /// Rooms are bought at the register, the rest on the tablet.
        bool atTheRegister = false;
        std::function<bool()> owned, offered;
        std::function<float()> price;
        std::function<bool()> buy;
    };
    /// Everything the hospital can buy, in the order that pays best: what earns first, then what saves work.
    std::vector<Offer> EverythingForSale();
    /// Buys down the list while the wallet allows, and saves for the first thing it cannot afford yet.
    /// Returns what it bought.
    /// Stops where a lesson begins.
    std::vector<std::string> GoShopping(bool atTheRegister);
    /// Whether the licence lesson waits for the player, which a level reached at any time can begin.
    static bool LessonPending();
    /// Follows the licence lesson if one has begun, and returns what it bought.
    std::vector<std::string> FollowLesson();
    /// Pays the unpaid bills, oldest first, while the wallet allows and no lesson begins; says whether none is left.
    bool PayBills();
    /// Registers whoever is queued while there is a place for them, and buys a room card that is due.
    std::vector<std::string> AtTheRegister();
    /// Cures, registers, cleans and repairs until the day is over and everyone has gone.
    /// Calls `bought` with whatever it bought on the way, and `meanwhile` between one chore and the next.
    void WorkTheDay(
        const std::function<void(const std::vector<std::string>&)>& bought,
        const std::function<void()>& meanwhile = [] {});
    /// Leaves the hospital clean and mended, claims the missions and starts the next morning.
    void EndTheDay();
};

}  // namespace game

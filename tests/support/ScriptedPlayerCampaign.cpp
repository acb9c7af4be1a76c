/*
 * Plays the game day by day through its own interface: serves the register, treats patients,
 * cleans, repairs, pays bills and spends what is left on a fixed shopping list. EverythingForSale
 * turns that list into offers made of callbacks, and GoShopping walks them in order, either at the
 * register or away from it. A pending licence lesson goes first: GoShopping and PayBills stop for
 * it, and WorkTheDay hands it to FollowLesson. All state is read from the game's live singletons,
 * so these must exist before a call.
 */
#include "game/core/BillItem.h"
#include "game/core/BillsHandler.h"
#include "game/core/LevelUpManager.h"
#include "game/core/RoomPurchase.h"
#include "game/player/GarbageHandler.h"
#include "game/player/WorkersManager.h"
#include "game/store/GymShopManager.h"
#include "game/store/LicenseItem.h"
#include "game/store/LicenseManager.h"
#include "game/store/MarketingManager.h"
#include "game/store/Package.h"
#include "game/store/RackItem.h"
#include "game/store/ShopProductItem.h"
#include "game/store/productShopManager.h"
#include "tests/support/ScriptedPlayer.h"

namespace game {
namespace {

// Counts none as owned, so goods without a licence requirement pass the same test as the others.
bool Owns(LicensesPrefs licence) {
    return licence == LicensesPrefs::none || LicenseManager::IsLicensePurchased(licence);
}

}  // namespace

// Builds the list anew on each call, but its callbacks read owned, offered and price only when
// asked. A licence bought early in a pass therefore opens its machines later in the same pass. The
// callbacks refer to scene objects and to this player, so the list must not outlive either.
std::vector<ScriptedPlayer::Offer> ScriptedPlayer::EverythingForSale() {
    using enum LicensesPrefs;
    std::vector<Offer> offers;
    // The captured references lead to the room and its card in the scene, not to locals of this
    // lambda, so they stay usable after it returns.
    const auto room = [&](RoomType type, int id) {
        const HospitalRoom& it = Room(type, id);
        const RoomPurchase& card = *it.gameObject().GetComponentInParent<RoomPurchase>();
        offers.push_back({.name = card.name,
                          .atTheRegister = true,
                          .owned = [&it] { return it.isPurchased; },
                          .offered = [&card] { return LevelUpManager::Level >= card.reqXpLevel; },
                          .price = [&card] { return static_cast<float>(card.price); },
                          // With the cards on the screen of the register.
                          .buy =
                              [this, &it, &card] {
                                  // TapWidget throws on a hidden widget. Returning false here ends
                                  // the shopping trip quietly instead.
                                  if (!card.roomPurchaseBtn->gameObject().activeInHierarchy()) return false;
                                  TapWidget(card.roomPurchaseBtn->gameObject());
                                  return it.isPurchased;
                              }});
    };
    const auto licence = [&](LicensesPrefs pref) {
        const LicenseItem& row = *LicenseManager::instance->GetLicenseItemData(pref);
        // These three wait for the ExpansionLicense as well as for their level.
        const bool needsWing = pref == MachinesLvl3License || pref == ShopLicense || pref == SwimingPoolLicense;
        offers.push_back({.name = row.gameObject().name,
                          .owned = [pref] { return Owns(pref); },
                          .offered =
                              [&row, needsWing] {
                                  // On offer one level before levelToUnlock: a row with 5 there
                                  // can be bought from level 4.
                                  return LevelUpManager::Level >= row.levelToUnlock - 1 &&
                                         (!needsWing || Owns(ExpansionLicense));
                              },
                          .price = [&row] { return row.Price; },
                          .buy = [this, pref] { return BuyLicence(pref); }});
    };
    const auto machine = [&](RoomType type, int id) {
        const HospitalRoom& it = Room(type, id);
        offers.push_back({.name = fmt::format("{} {}", ToString(type), id),
                          .owned = [&it] { return it.isPurchased; },
                          .offered = [&it] { return Owns(it.License); },
                          .price = [&it] { return it.PurchasePrice; },
                          .buy = [this, &it] { return BuyMachine(it); }});
    };
    const auto worker = [&](WorkerType type) {
        // The enum value serves as index into both Prices and Items, so those lists must keep the
        // order of WorkerType.
        const auto index = static_cast<size_t>(type);
        offers.push_back({.name = ToString(type),
                          .owned = [type] { return WorkersManager::IsHired(type); },
                          .offered = [] { return Owns(WorkersLicense); },
                          .price = [index] { return WorkersManager::instance->Prices.at(index); },
                          .buy =
                              [this, index] {
                                  return BuyOnTablet(TabletHandler::kStaff,
                                                     WorkersManager::instance->Items.at(index)->gameObject());
                              }});
    };
    // A pack counts as had once its rack is full of it.
    const auto stock = [&](int rackIndex, StoreItem item) {
        // A rack one item short is on offer again, so the same pack can be bought on many trips.
        // While it is unaffordable it also holds back everything after it on the list.
        const RackItem& rack = *GymShopManager::Instance->Racks.at(rackIndex);
        const ShopProductItem& row = *FirstOf(productShopManager::instance->items,
                                              [&](const ShopProductItem* pack) { return pack->ItemType == item; });
        offers.push_back(
            {.name = fmt::format("{} on rack {}", ToString(item), rackIndex),
             .owned = [&rack] { return rack.itemCount == RackItem::kCapacity; },
             .offered = [&rack, &row] { return rack.gameObject().activeInHierarchy() && Owns(row.licenceReq); },
             .price = [&row] { return row.Price; },
             .buy =
                 [this, &rack, item] {
                     const Ref<Package> box = OrderPack(item);
                     // No box means the order did not go through. Once there is one, the purchase
                     // counts as made, however many pieces fit on the rack, and the box is binned
                     // afterwards.
                     if (!box) return false;
                     PickUpBox(*box);
                     StockRack(rack);
                     BinBox(box);
                     return true;
                 }});
    };
    const auto billboard = [&](int index) {
        offers.push_back(
            {.name = fmt::format("billboard {}", index + 1),
             .owned = [index] { return MarketingManager::IsBought(index); },
             .offered = [] { return true; },
             .price = [index] { return static_cast<float>(MarketingManager::instance->billBoardPrices.at(index)); },
             .buy = [this, index] { return BuyBillboard(index); }});
    };

    // The order of these calls is the buying plan, because GoShopping saves for the first open
    // offer it cannot pay. Keep each licence ahead of what it unlocks: an offer whose licence is
    // missing is passed over, and the money goes to later entries.
    room(RoomType::Clinic, 1);
    room(RoomType::Psychiatrist, 0);
    room(RoomType::Surgery, 0);
    machine(RoomType::SittingArea, 1);
    licence(WorkersLicense);
    worker(WorkerType::Cleaner);
    worker(WorkerType::Mechanic);
    licence(ExpansionLicense);
    licence(MachinesLvl2License);
    machine(RoomType::MassageChair, 0);
    machine(RoomType::Bicycle, 0);
    machine(RoomType::BenchPress, 0);
    licence(ShopLicense);
    stock(0, StoreItem::Water);
    licence(MachinesLvl3License);
    machine(RoomType::LatPulldown, 0);
    machine(RoomType::Bicycle, 1);
    licence(ProductsLvl2License);
    stock(1, StoreItem::ProteinBar);
    licence(MachinesLvl4License);
    machine(RoomType::RowMachine, 0);
    licence(ProductsLvl3License);
    stock(2, StoreItem::Milk);
    licence(SwimingPoolLicense);
    worker(WorkerType::Trainer);
    // Billboards are on offer from the start, so they stand last. Placed earlier, they would take
    // the savings meant for rooms and machines.
    for (int index = 0; index < static_cast<int>(MarketingManager::instance->billBoardPrices.size()); ++index)
        billboard(index);
    return offers;
}

// Steps 1 to 3 count as a running lesson; 0 and 4 do not.
bool ScriptedPlayer::LessonPending() {
    return tutorial().LicenceStep >= 1 && tutorial().LicenceStep <= 3;
}

// Returns the name of the first licence in the list if the lesson's purchase took money, otherwise
// nothing. It throws when the lesson is still pending afterwards, since WorkTheDay would otherwise
// choose it again on every turn.
std::vector<std::string> ScriptedPlayer::FollowLesson() {
    if (!LessonPending()) return {};
    const std::string name = LicenseManager::instance->items.front()->gameObject().name;
    const bool bought = FollowLicenceTutorial();
    if (LessonPending()) throw std::runtime_error("the licence lesson does not end");
    return bought ? std::vector{name} : std::vector<std::string>{};
}

// Buys down the list and returns the names of what it got. With 300 in cash, an open offer at 500
// followed by one at 100 buys nothing, as the 500 is being saved for. An open offer that belongs
// to the other place ends the trip in the same way.
std::vector<std::string> ScriptedPlayer::GoShopping(bool atTheRegister) {
    std::vector<std::string> bought;
    for (const Offer& offer : EverythingForSale()) {
        // A level reached on the way can begin a lesson, which comes first.
        if (LessonPending()) break;
        if (offer.owned() || !offer.offered()) continue;
        // Saves for it, and buys rooms only when standing at their cards.
        if (offer.atTheRegister != atTheRegister || GymManager::Cash() < offer.price()) break;
        // A failed purchase ends the trip too, so that nothing further down is bought ahead of it.
        if (!offer.buy()) break;
        bought.push_back(offer.name);
    }
    return bought;
}

// Pays the bill with the lowest day first and stops when the cash does not cover it, even if a
// newer one is cheaper. The result is true only when no bill is left, so a lesson that interrupts
// the payments gives false.
bool ScriptedPlayer::PayBills() {
    const auto& bills = BillsHandler::instance->Bills;
    // The newest is listed on top and the oldest at the bottom of the list.
    while (!bills.empty() && !LessonPending()) {
        const GameObject& oldest =
            *std::ranges::min(bills, {}, [](const Ref<GameObject>& row) { return row->GetComponent<BillItem>()->day; });
        if (GymManager::Cash() < oldest.GetComponent<BillItem>()->price()) return false;
        if (!BuyOnTablet(TabletHandler::kBills, oldest)) return false;
    }
    return bills.empty();
}

std::vector<std::string> ScriptedPlayer::AtTheRegister() {
    OpenRegister();
    Until([] { return Visible("PopUpMessage") || counter().CustomerQueue.empty() || gym().GymTimeEnded; });
    // A lesson may close the register for the tablet.
    const auto open = [] { return Visible("LeaveCounter"); };
    while (open() && !counter().CustomerQueue.empty()) {
        const HospitalRoom& room = *counter().CustomerQueue.front()->allottedRoom;
        // The front customer's room is taken and no other is available, so the queue cannot move
        // for now.
        if (room.isOccupied && !gym().IsRoomAvailable()) break;
        Tap(ToString(room.type) + "Button");
        // Lets the cover over the screen go before the queue is read again and the next button
        // tapped.
        Until([] { return !Visible("TouchProtection"); });
    }
    // The room cards are on the register's screen, so with that closed there is nothing to shop
    // for.
    if (!open()) return {};
    const std::vector<std::string> bought = GoShopping(true);
    DismissReport();
    if (open()) Tap("LeaveCounter");
    return bought;
}

// Does one job per turn, the first that applies: lesson, patient, register, nearest mess, worn
// machine. The bought callback gets the list after each lesson and register visit, even an empty
// one. The meanwhile callback runs once per turn, not per frame, as a job can last many frames.
void ScriptedPlayer::WorkTheDay(const std::function<void(const std::vector<std::string>&)>& bought,
                                const std::function<void()>& meanwhile) {
    const auto worn = [] {
        return FirstOf(gym().PurchasedMachines, [](const HospitalRoom* room) { return !room->isRepaired; });
    };
    // The morning after a day's end, until the doors open.
    Until([] { return !gym().GymTimeEnded; });
    // Goes on after closing time until the last customer has left.
    while (!gym().GymTimeEnded || !gym().CustomersSpawned.empty()) {
        // Whatever was chosen, time goes on.
        Step();
        meanwhile();
        if (LessonPending()) {
            bought(FollowLesson());
        } else if (const Ref<Patient> patient = NextToTreat()) {
            Treat(patient);
        } else if (!counter().CustomerQueue.empty()) {
            bought(AtTheRegister());
        } else if (const auto pieces = GarbageHandler::Instance->Pieces(); !pieces.empty()) {
            CleanUp(std::ranges::min(pieces, {}, [](const GameObject* piece) {
                return glm::distance(piece->transform().position(), player().position());
            }));
        } else if (HospitalRoom* room = worn()) {
            Repair(*room);
        } else {
            Until([] {
                return NextToTreat() || !counter().CustomerQueue.empty() || gym().CustomersSpawned.empty() ||
                       !GarbageHandler::Instance->Pieces().empty();
            });
            // With nobody in the gym the wait above returns at once, so this lets some time pass
            // between turns. After closing time it is left out, because the loop is about to end.
            if (gym().CustomersSpawned.empty() && !gym().GymTimeEnded) Wait(2);
        }
    }
}

// Missions are claimed after the cleaning and repairs, and ClaimMissions closes the tablet before
// the button that ends the day is awaited. Returns only with the play view back and the day cycle
// running, ready for the next day's work.
void ScriptedPlayer::EndTheDay() {
    CleanUpEverything();
    for (HospitalRoom* room : gym().PurchasedMachines)
        if (!room->isRepaired) Repair(*room);
    ClaimMissions();
    Until([] { return Visible("EndDayBtn"); });
    Tap("EndDayBtn");
    Until([] { return Visible("CloseDayScreen"); });
    Tap("CloseDayScreen");
    Until([] { return ui().PlayerCanvas->activeInHierarchy() && TimeManager::instance->IsDayCycleOn; });
}

}  // namespace game

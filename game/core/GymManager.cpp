/*
 * Runs the hospital's day: it lets patients in, keeps the balance, works the doors and ends the
 * day. A looping coroutine, GenerateCustomers, waits and calls SpawnPass, which picks a patient
 * suited to a bought room and adds it to CustomersSpawned; the size of that list limits arrivals
 * and keeps the doors from closing. Methods that restart the loop first stop the coroutines here,
 * so as not to run two. Start reads the UI and licence managers' instances, so these must be set
 * earlier.
 */
#include "game/core/GymManager.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Typewriter.h"
#include "game/core/CashCounterManager.h"
#include "game/core/HospitalRoom.h"
#include "game/core/TimeManager.h"
#include "game/patients/Patient.h"
#include "game/player/WorkersManager.h"
#include "game/services/BBInitializer.h"
#include "game/store/GymShopManager.h"
#include "game/store/LicenseManager.h"
#include "game/ui/SfxManager.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr size_t kMaxPatients = 10;

// Runs on the first spawn pass and at each DayStarted; the isWorking test keeps a busy worker from
// being started twice.
void StartHiredWorkers() {
    for (Worker* worker : WorkersManager::instance->workers()) {
        if (!WorkersManager::IsHired(worker->type)) continue;
        Show(worker);
        if (!worker->isWorking) worker->StartWork();
    }
}

}  // namespace

void GymManager::Start() {
    Time::SetTimeScale(1);
    IsTutorial = BBInitializer::ShowTutorial == 1 && Prefs::GetInt("MartTutorial") == 0;
    Hide(UIManager::instance->ToolsButton);

    CustomersSpawned.clear();
    // Rooms also add themselves as they set up, before or after this point; the duplicate test in
    // AddToPurchasedMachine makes either order work.
    PurchasedMachines.clear();
    for (HospitalRoom* room : Machines)
        if (room->isPurchased) AddToPurchasedMachine(*room);

    const auto owns = [](LicensesPrefs licence) { return LicenseManager::instance->IsLicensePurchased(licence); };
    Show(GymWall, !owns(LicensesPrefs::ExpansionLicense));
    Show(PoolWall, !owns(LicensesPrefs::SwimingPoolLicense));
    Show(ProteinShopCanvas, !owns(LicensesPrefs::ShopLicense));
    Show(ProteinShopThings, owns(LicensesPrefs::ShopLicense));

    CustomersStatus(true);
    const float hour = TimeManager::TimeOfDay();
    Show(clouds, hour >= 19 || hour <= 5);
    // ShopStatus stops the loop started above and begins a new one. In the tutorial this call is
    // left out, and the loop above keeps running.
    if (!IsTutorial) ShopStatus(true);
}

// Takes the new balance, not the difference, so the old one must be read before the new one is
// stored. Going from 100 to 70 gives -30: the text turns red and SpentPerDay grows by 30.
void GymManager::SetCash(float cash) {
    UIManager& ui = *UIManager::instance;
    const float change = cash - Cash();
    ui.CashTransectionText->color = change < 0 ? Color(1, 0, 0, 1) : Color(0, 1, 0, 1);
    ui.CashTransectionText->text = (change < 0 ? "-" : "+") + Format::General(std::abs(change));
    ShowAfresh(ui.CashTransectionText->gameObject());
    if (change < 0) {
        UIManager::SpentPerDay -= change;
    } else {
        UIManager::EarningPerDay += change;
        UIManager::EarningPerLevel += change;
    }
    Prefs::SetFloat("GymCash", cash);
    ui.UpdateCashBar();
    SfxManager::instance->Play(SfxManager::instance->cardSuccess);
}

void GymManager::ShopStatus(bool open) {
    if (!open && !CustomersSpawned.empty()) return;
    SfxManager& sfx = *SfxManager::instance;
    sfx.Play(open ? sfx.DoorOpen : sfx.DoorClose);
    const float slide = open ? 0.7f : 0;
    tween::LocalMove(DoorLeft->transform(), Axis::X, slide, 0.5f);
    tween::LocalMove(DoorRight->transform(), Axis::X, -slide, 0.5f);
    // Ends a counter message being typed as well as the spawn loop. Closing therefore leaves no
    // loop, and opening starts one afresh.
    StopAllCoroutines();
    if (open) CustomersStatus(true);
    isShopOpen = open;
    Show(OpenSign, open);
    Show(CloseSign, !open);
}

// Enabling adds a loop without looking for a running one, so stop the old one first.
void GymManager::CustomersStatus(bool enable) {
    if (enable)
        StartCoroutine(GenerateCustomers());
    else
        StopAllCoroutines();
}

Routine GymManager::GenerateCustomers() {
    while (true) {
        co_await WaitForSeconds(customerDelay);
        const float hour = TimeManager::TimeOfDay();
        // With the default hours, 17.9 still spawns and 18 doesn't. Outside them the extra 5
        // seconds, added to the default delay, give one check every 10.
        if (hour >= ShopOpenTime && hour < ShopCloseTime)
            SpawnPass();
        else
            co_await WaitForSeconds(5);
    }
}

void GymManager::SpawnPass() {
    // A row counts once for every bought room of its type.
    std::vector<const RoomPatients*> candidates;
    // Two bought clinics and one surgery give three candidates, two of them the clinic row. Types
    // without a row add nothing.
    for (const HospitalRoom* room : PurchasedMachines) {
        const auto row = std::ranges::find(customerPrefabs1, room->type, &RoomPatients::Type);
        if (row != customerPrefabs1.end()) candidates.push_back(&*row);
    }
    const RoomPatients* row = Random::Pick(candidates);
    // A full house or stopCustomers skips only the spawn; the first-pass work below still happens.
    if (row && !row->patients.empty() && CustomersSpawned.size() < kMaxPatients && !stopCustomers)
        Spawn(Random::Pick(row->patients));

    if (StartedcalledOnce) return;
    StartedcalledOnce = isGymReallyOpen = true;
    StartHiredWorkers();
}

void GymManager::Spawn(const std::string& templateName) {
    CustomersSpawned.emplace_back(
        Instantiate(templateName, spwanPoint->position(), spwanPoint->rotation()).GetComponent<Patient>());
}

// Restarting the loop makes the next arrival wait a full customerDelay. The patient is the first
// template of the first row, and at() throws if there is none. The house limit isn't tested here
// but in CanSkipCustomerWait.
void GymManager::GenerateCustomerNow() {
    StopAllCoroutines();
    Spawn(customerPrefabs1.at(0).patients.at(0));
    CustomersStatus(true);
}

bool GymManager::CanSkipCustomerWait() const {
    return !IsTutorial && isShopOpen && CustomersSpawned.size() < kMaxPatients;
}

bool GymManager::IsRoomAvailable() const {
    return std::ranges::any_of(PurchasedMachines,
                               [](const HospitalRoom* area) { return !area->isRoom && area->HasFreeSpot(); });
}

void GymManager::AddToPurchasedMachine(HospitalRoom& room) {
    if (std::ranges::count(PurchasedMachines, &room, &Ref<HospitalRoom>::get) == 0)
        PurchasedMachines.emplace_back(&room);
}

void GymManager::DayStarted() {
    GymTimeEnded = false;
    if (!IsTutorial) UIManager::instance->showNotification("Hospital Opened!");
    StartHiredWorkers();
}

void GymManager::DayEnded() {
    UIManager& ui = *UIManager::instance;
    GymTimeEnded = true;
    Show(ui.EndDayBtn);
    if (BBInitializer::DayEnd != 0) {
        TimeManager::instance->IsDayCycleOn = false;
        // At this hour the test hour < ShopCloseTime fails, so while the clock stands still the
        // spawn loop admits nobody.
        TimeManager::SetTimeOfDay(static_cast<float>(ShopCloseTime));
        ui.showNotification("Hospital Closed!");
        Rebind(*ui.EndDayBtn->GetComponent<Button>(),
               [this] { StartCoroutine(UIManager::instance->ShowDayEndScreen(0)); });
    } else {
        StartCoroutine(ui.ShowDayEndScreen(3));
    }
    // Found by the name registered in the constructor, so the two strings must match.
    Invoke("ClearCustomers", 2);
    ui.OffButtons();
}

// CustomersSpawned is left alone, so the doors still wait for the patients inside.
void GymManager::ClearCustomers() {
    CashCounterManager::Instance->CustomerQueue.clear();
    if (ProteinShopThings->activeSelf()) GymShopManager::Instance->CustomerQueue.clear();
}

void GymManager::CounterMessage(const std::string& messege) {
    if (messege.empty()) return;
    StopCoroutine(runningRoutine);
    runningRoutine = StartCoroutine(TypeMessage(messege, 2));
}

// The text is taken by value because the routine outlives the caller's string.
Routine GymManager::TypeMessage(std::string text, float duration) {
    // The line is a term; it is typed out in the chosen language.
    Message->text.clear();
    co_await TypeOut(Message, LocalizedText::Compose(text, {}), duration);
    ShowTerm(*Message, std::move(text));
    co_await WaitForSeconds(0.25f);
    // Once the handle is cleared, a message arriving in the next second doesn't stop this routine
    // but sets the handle again, which the test at the end detects.
    runningRoutine = {};
    co_await WaitForSeconds(1);
    // Unless the next message has taken the line meanwhile.
    if (!runningRoutine) Message->text.clear();
}

Routine GymManager::Level3Anim(float wait) {
    // Controls that were already hidden before the scene must stay hidden after it.
    const bool hadControls = UIManager::instance->PlayerCanvas->activeSelf();
    Hide(UIManager::instance->PlayerCanvas);
    Hide(UIManager::instance->MainCanvas);
    co_await WaitForSeconds(wait);
    if (hadControls) Show(UIManager::instance->PlayerCanvas);
    Show(UIManager::instance->MainCanvas);
}

void GymManager::PlayerReset() {
    ShowAfresh(*PlayerObject);
}

void GymManager::ChristmasEvent(bool status) {
    UIManager& ui = *UIManager::instance;
    // The curtain fades in for 0.5 s and, on the second yoyo loop, out for 0.5 s; only then is it
    // hidden.
    Show(ui.Loading);
    // In real time: a report that stops the game meanwhile would be left under the curtain.
    tween::Fade(*ui.Loading->GetComponent<CanvasGroup>(), 1, 0.5f)
        .From(0.f)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled()
        .OnComplete([&ui] { Hide(ui.Loading); });
    Show(ChristmasTrees, status);
    Show(NormalTrees, !status);
    for (GameObject* decor : ChristmasDecor) Show(decor, status);
    Hide(ui.ChristmasPanel);
    ui.setMusicUI();
}

}  // namespace game

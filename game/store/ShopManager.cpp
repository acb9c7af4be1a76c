/*
 * Builds the machine store from the gym's machines and keeps its rows in step with licences and
 * purchases. Start collects the machines, a delayed coroutine makes the rows, and
 * checkPurchaseStatus then gives them their first state. Each row refers to its machine, so
 * whether it is bought is read from the machine at every check. Until the rows exist, the checks
 * have nothing to go through and do nothing.
 */
#include "game/store/ShopManager.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/LocalizedText.h"
#include "game/core/GymManager.h"
#include "game/core/HospitalRoom.h"
#include "game/store/LicenseManager.h"
#include "game/ui/UIManager.h"

namespace game {

void ShopManager::Start() {
    for (HospitalRoom* machine : GymManager::instance->Machines)
        if (!machine->isRoom) machines.emplace_back(machine);
    StartCoroutine(SetUpStore());
}

Routine ShopManager::SetUpStore() {
    co_await WaitForSeconds(2);
    // The swimming pool gets no row because it comes with its licence, in
    // LicenseManager::Purchased.
    for (HospitalRoom* machine : machines)
        if (machine->type != RoomType::SwimingPool) AddRow(*machine);
    checkPurchaseStatus();
}

void ShopManager::AddRow(HospitalRoom& machine) {
    GameObject& row = Instantiate(ItemPrefab, {}, {}, &Grid->gameObject());
    shopItems.emplace_back(&row);
    ShopItem& item = *row.GetComponent<ShopItem>();
    item.machine = &machine;
    item.Name->text = ToString(machine.type);
    ShowTerm(*item.About, machine.about);
    item.price = machine.PurchasePrice;
    item.Price->text = Format::General(item.price) + "$";
    item.image->sprite = machine.UiSprite;
    Rebind(*item.button, [&item] { UIManager::instance->OpenPurchasePanel(*item.machine); });
}

void ShopManager::checkLicense() {
    const LicenseManager& licences = *LicenseManager::instance;
    for (const GameObject* row : shopItems) {
        const ShopItem& item = *row->GetComponent<ShopItem>();
        const LicensesPrefs needed = item.machine->License;
        // A machine that needs no licence counts as licensed without a look at the preferences.
        const bool licensed = needed == LicensesPrefs::none || licences.IsLicensePurchased(needed);
        Show(item.LevelLock, !licensed);
        Show(item.pricebtn, licensed);
        // Both conditions matter: a purchased machine stays closed even though its licence is
        // owned.
        item.button->interactable = licensed && !item.machine->isPurchased;
        // If no row sells the licence, the lock's label keeps the text it has.
        if (const LicenseItem* licence = licences.GetLicenseItemData(needed))
            ShowTerm(*item.LevelLock->GetComponentInChildren<Text>(), licence->gameObject().name);
    }
}

void ShopManager::checkPurchaseStatus() {
    for (const GameObject* row : shopItems)
        if (auto* item = row->GetComponent<ShopItem>(); item->machine->isPurchased) item->SetPurchased();
    // Runs after the marking because it sets every row's button, and so closes those of the
    // purchased machines too.
    checkLicense();
}

void ShopManager::CheckButtonsStatus() const {
    for (const GameObject* row : shopItems) row->GetComponent<ShopItem>()->CheckButton();
}

}  // namespace game

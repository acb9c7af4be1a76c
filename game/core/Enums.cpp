/*
 * Turns enum members into names and names back into members, using one table per enum. ToString
 * and Parse both fetch their table through NamesOf, and the macro further down writes each table
 * together with explicit instantiations of the two templates. Other files link against those
 * instantiations, since the template bodies are visible only here.
 */
#include "game/core/Enums.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace game {
namespace {

struct Names {
    // Numeric value of the first listed member. A name's index plus this gives its member's value,
    // so a table may start at -1.
    int firstValue;
    std::vector<std::string_view> members;
};

template <class Enum>
const Names& NamesOf();

}  // namespace

template <class Enum>
std::string ToString(Enum value) {
    const Names& names = NamesOf<Enum>();
    // RoomType::Surgery is 1, and 1 - (-1) = 2 picks the third name. A value outside the table
    // makes at() throw std::out_of_range.
    return std::string(names.members.at(static_cast<int>(value) - names.firstValue));
}

template <class Enum>
Enum Parse(std::string_view name) {
    const Names& names = NamesOf<Enum>();
    // The match is exact and case-sensitive. For PatientBodyParts, "Body" is found at index 2, and
    // 2 + (-1) gives 1.
    const auto found = std::ranges::find(names.members, name);
    if (found == names.members.end()) throw std::invalid_argument("unknown name \"" + std::string(name) + '"');
    return static_cast<Enum>(found - names.members.begin() + names.firstValue);
}

// Names must follow the declaration order without gaps, since position alone ties a name to its
// value. RoomType's names also form save keys, so respelling one would cut a room off from its
// stored state.
#define NAME_MEMBERS(Enum, firstValue, ...)                  \
    namespace {                                              \
    template <>                                              \
    const Names& NamesOf<Enum>() {                           \
        static const Names names{firstValue, {__VA_ARGS__}}; \
        return names;                                        \
    }                                                        \
    }                                                        \
    template std::string ToString(Enum);                     \
    template Enum Parse(std::string_view)

NAME_MEMBERS(RoomType, -1, "None", "Clinic", "Surgery", "Psychiatrist", "SittingArea", "BenchPress", "Bicycle",
             "LatPulldown", "RowMachine", "MassageChair", "SwimingPool");
NAME_MEMBERS(MedicalProblems, 0, "Fever", "HeartAttack", "Bruises", "Cut", "ItemStuck", "HeartTransplant",
             "LungTransplant", "KidneyTransplant", "RemoveRubberDuck", "RemoveScrews", "BulletRemoval", "Phycaitrist");
NAME_MEMBERS(PatientBodyParts, -1, "None", "Head", "Body", "LeftHand", "RightHand", "LeftLeg", "RightLeg");
NAME_MEMBERS(Procedure, 0, "Thermometer", "Tablet", "Stitches", "Disinfect", "Bandage", "Defibrillator", "Retractor",
             "ReflexHammer", "Anesthesia", "Slap", "RemoveItem", "Complete");
NAME_MEMBERS(Item, -1, "None", "Glass", "Sword", "Plunger", "Heart");
NAME_MEMBERS(WorkerType, 0, "Cleaner", "Mechanic", "Trainer");
NAME_MEMBERS(StoreItem, 0, "none", "Water", "PreWorkout", "ProteinBar", "PowderGreen", "PowderYellow", "Milk");
NAME_MEMBERS(AchievementType, 0, "MachinesRepaired", "CustomerAttended", "DirtCleaned", "SmellRemoved", "GarbagePicked",
             "ProductSold", "CashEarned", "CashSpent");
NAME_MEMBERS(LicensesPrefs, 0, "none", "MachinesLvl2License", "MachinesLvl3License", "MachinesLvl4License",
             "WorkersLicense", "ShopLicense", "ProductsLvl2License", "ProductsLvl3License", "SwimingPoolLicense",
             "ExpansionLicense");

}  // namespace game

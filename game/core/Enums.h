/*
 * Gives rooms, ailments, tools, items, jobs and licences their shared enum types and declares the
 * conversions between members and names. The conversions are defined in Enums.cpp, whose name
 * tables rely on the order here, so adding, moving or removing a member of a named enum means
 * changing both places.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// With None at -1, the real rooms count from 0.
enum class RoomType {
    None = -1,
    Clinic,
    Surgery,
    Psychiatrist,
    SittingArea,
    BenchPress,
    Bicycle,
    LatPulldown,
    RowMachine,
    MassageChair,
    SwimingPool
};
enum class MedicalProblems {
    Fever,
    HeartAttack,
    Bruises,
    Cut,
    ItemStuck,
    HeartTransplant,
    LungTransplant,
    KidneyTransplant,
    RemoveRubberDuck,
    RemoveScrews,
    BulletRemoval,
    Phycaitrist
};
enum class PatientBodyParts { None = -1, Head, Body, LeftHand, RightHand, LeftLeg, RightLeg };
// Has no name table in Enums.cpp, and neither do ToolsType and TaskType, so ToString and Parse
// don't cover them.
enum class CustomerLocation { CounterBox, WaitingArea, Room, Checkup, CheckupComplete, WaitingForCheckup };
enum class Procedure {
    Thermometer,
    Tablet,
    Stitches,
    Disinfect,
    Bandage,
    Defibrillator,
    Retractor,
    ReflexHammer,
    Anesthesia,
    Slap,
    RemoveItem,
    Complete
};
enum class Item { None = -1, Glass, Sword, Plunger, Heart };
enum class ToolsType { Hands, Broom, Spray, Wrench };
enum class WorkerType { Cleaner, Mechanic, Trainer };
enum class TaskType { RepairMachine, AttendCustomer, CleanDirt, RemoveSmell, PickGarbage, SellProduct };
enum class AchievementType {
    MachinesRepaired,
    CustomerAttended,
    DirtCleaned,
    SmellRemoved,
    GarbagePicked,
    ProductSold,
    CashEarned,
    CashSpent
};
// The empty choice is 0 here, not -1 as in RoomType and Item, so real licences count from 1.
enum class LicensesPrefs {
    none,
    MachinesLvl2License,
    MachinesLvl3License,
    MachinesLvl4License,
    WorkersLicense,
    ShopLicense,
    ProductsLvl2License,
    ProductsLvl3License,
    SwimingPoolLicense,
    ExpansionLicense
};
enum class StoreItem { none, Water, PreWorkout, ProteinBar, PowderGreen, PowderYellow, Milk };

/// A member's name, as it appears in save keys, data files and on screen.
template <class Enum>
std::string ToString(Enum value);
/// The member of that name; throws when there is none.
template <class Enum>
Enum Parse(std::string_view name);

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/base/enums.h"
#include "model/base/flags.h"

// The ways in which units and organizations differ, with the words for them in files and on screen.

namespace dunmarch {

/// The size of a unit or organization. A SMALLER value is a LARGER formation, down to `Platoon`; the three kinds of
/// battle group after it may hold subordinates of any size.
enum class Echelon {
    ArmyGroup,
    Army,
    Corps,
    Division,
    Brigade,
    Regiment,
    Battalion,
    Company,
    Platoon,
    Kampfgruppe,
    CombatCommand,
    TaskForce,
};

inline constexpr int echelonCount = 12;
inline constexpr auto allEchelons = enumValues<Echelon, echelonCount>();

constexpr bool isCorpsOrAbove(Echelon echelon) {
    return echelon >= Echelon::ArmyGroup && echelon <= Echelon::Corps;
}
constexpr bool isBattleGroup(Echelon echelon) {
    return echelon >= Echelon::Kampfgruppe && echelon <= Echelon::TaskForce;
}
/// May an organization of the one echelon hold a subordinate of the other?
constexpr bool mayHold(Echelon organization, Echelon child) {
    return isBattleGroup(organization) || child >= organization;
}

/// "D", "KG" and so on, without the dot that marks a unit; "X" for an unknown value.
const char* echelonToken(Echelon echelon);
std::optional<Echelon> echelonIndex(std::string_view token);
/// "X" below 10, "XX" below 100, "XXX" below 1000, otherwise "XXXX".
const char* formationSizeSymbol(int count);

enum class UnitType {
    None = -1,
    Headquarters,       // HQ
    Infantry,           // INF
    Armor,              // ARM
    Artillery,          // ART
    HeavyArtillery,     // HART
    Rocket,             // ROC
    AntiTank,           // AT
    Engineer,           // ENG
    Recon,              // REC
    AntiAircraft,       // AA
    HeavyAntiAircraft,  // HAA
    HeavyWeapons,       // HVY
    Mortar,             // MOR
    MachineGun,         // MG
    Paratroop,          // PAR
    Commando,           // COM
    Fighter,            // FI
    Bomber,             // BO
    HeavyBomber,        // HBO
    ReconAircraft,      // RA
    Destroyer,          // DES
    Battleship,         // BAT
    Supply,             // SUP
    GuidedMissile,      // GM
};

inline constexpr int unitTypeCount = 24;
inline constexpr auto allUnitTypes = enumValues<UnitType, unitTypeCount>();

/// "X" for `None`.
const char* unitTypeToken(UnitType type);
/// `None` for an unknown token.
UnitType unitTypeIndex(std::string_view token);

/// How a unit moves.
enum class UnitClass {
    None = -1,
    Foot,
    Ski,
    Bicycle,
    Horse,
    Motorcycle,
    Motorized,
    SoftHalftrack,
    ArmoredCar,
    HardHalftrack,
    Tracked,
    Rail,
    Aircraft,
    Naval,
    Helicopter,
};

inline constexpr int unitClassCount = 14;
inline constexpr auto allUnitClasses = enumValues<UnitClass, unitClassCount>();
template <class T>
using PerUnitClass = EnumArray<UnitClass, T, unitClassCount>;

/// "X" for `None`.
const char* movementClassToken(UnitClass movementClass);
/// `None` for an unknown token.
UnitClass movementClassIndex(std::string_view token);
const char* movementClassName(UnitClass movementClass);

enum class Capability : std::uint32_t {
    IndirectFire = 0x1,
    MineClearing = 0x2,
    Amphibious = 0x4,
    Paradrop = 0x8,
    BridgeEngineer = 0x10,
    SingleUse = 0x20,
    JetAircraft = 0x40,
    Chemical = 0x80,
    NightFlying = 0x100,
    DeceptionUnit = 0x200,
    ThermalImaging = 0x400,
};

template <>
inline constexpr bool isFlagEnum<Capability> = true;
using Capabilities = Flags<Capability>;

/// The quality, or morale grade, of a unit: a greater value is better. A file may hold any number.
enum class Quality { X, F, E, D, C, B, A };

inline constexpr int qualityCount = 7;

/// "?" for an unknown value.
const char* qualityLetter(Quality quality);

/// What a unit's strength counts.
enum class StrengthCategory { None = -1, Men, Guns, Vehicles, Planes, Turrets, Ships };

inline constexpr int strengthCategoryCount = 6;
inline constexpr auto allStrengthCategories = enumValues<StrengthCategory, strengthCategoryCount>();
template <class T>
using PerStrengthCategory = EnumArray<StrengthCategory, T, strengthCategoryCount>;
using StrengthTotals = PerStrengthCategory<int>;

/// "Men", "Guns" and so on; the singular for a count of 1. Without a count, always the plural.
const char* strengthNoun(StrengthCategory category, int count = 0);
/// "men", "guns" and so on; the singular for a count of 1.
const char* strengthNounLower(StrengthCategory category, int count);

}  // namespace dunmarch

/*
 * Maps echelons and unit types to the words shown for them, with a fallback for values outside the
 * tables.
 */
#include "obedit/display_names.h"

namespace dunmarch {
namespace {

// Looked up by the enumerator's value, so the order must match the enumeration; swapping two words
// would mislabel both echelons.
constexpr EnumArray<Echelon, const char*, echelonCount> echelonNames{
    {"Army Group", "Army", "Corps", "Division", "Brigade", "Regiment", "Battalion", "Company", "Platoon", "Kampfgruppe",
     "Combat Command", "Task Force"}};

// A new unit type needs its word at the same place here.
constexpr EnumArray<UnitType, const char*, unitTypeCount> unitTypeNames{
    {"HQ",           "Infantry",       "Armor",     "Artillery",  "Heavy Artillery", "Rocket",
     "Anti-Tank",    "Engineer",       "Recon",     "Anti-Air",   "Heavy Anti-Air",  "Heavy Weapon",
     "Mortar",       "Machine Gun",    "Paratroop", "Commando",   "Fighter",         "Bomber",
     "Heavy Bomber", "Recon Aircraft", "Destroyer", "Battleship", "Supply",          "Guided Missile"}};

}  // namespace

const char* echelonName(Echelon echelon) {
    // The range is checked before the lookup, which would otherwise read past the table.
    return isBelow(echelon, echelonCount) ? echelonNames[echelon] : "Unknown";
}

const char* unitTypeName(UnitType type) {
    return isBelow(type, unitTypeCount) ? unitTypeNames[type] : "Unknown";
}

}  // namespace dunmarch

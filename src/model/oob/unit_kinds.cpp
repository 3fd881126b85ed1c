/*
 * Translates unit kinds into the tokens of files and the words of the screen, and tokens back into
 * kinds. The tables are indexed by enum value, so their entries must stay in the order in which
 * the header declares the enumerators. Each lookup by token searches the results of the matching
 * forward function, so both directions share one table and cannot drift apart. Values outside a
 * table get a fallback text instead of an index.
 */
#include "model/oob/unit_kinds.h"

#include <algorithm>

namespace dunmarch {
namespace {

// In the order of `Echelon`: index 3 is "D" for `Division`, index 9 "KG" for `Kampfgruppe`. The
// array would accept too few entries and fill up with null pointers, which `valueOfToken` cannot
// compare.
constexpr std::array<const char*, echelonCount> echelonTokens{"AG", "A", "K", "D",  "G",  "R",
                                                              "B",  "C", "P", "KG", "CC", "TF"};

// Starts at `Headquarters`, which is 0; `None` is -1 and has no entry.
constexpr std::array<const char*, unitTypeCount> unitTypeTokens{"HQ",  "INF", "ARM", "ART", "HART", "ROC", "AT",  "ENG",
                                                                "REC", "AA",  "HAA", "HVY", "MOR",  "MG",  "PAR", "COM",
                                                                "FI",  "BO",  "HBO", "RA",  "DES",  "BAT", "SUP", "GM"};

struct MovementClassWords {
    const char* token;
    const char* name;
};

// "AC" and "PM" do not abbreviate their names, but files rely on them.
constexpr PerUnitClass<MovementClassWords> movementClasses{{{
    {"FT", "Foot"},
    {"SKI", "Ski"},
    {"BI", "Bicycle"},
    {"MNT", "Horse"},
    {"MC", "Motorcycle"},
    {"MOT", "Motorized"},
    {"AC", "Soft Halftrk"},
    {"PM", "Armored Car"},
    {"HT", "Hard Halftrk"},
    {"TRK", "Tracked"},
    {"RL", "Rail"},
    {"AIR", "Aircraft"},
    {"NAV", "Naval"},
    {"HEL", "Helicopter"},
}}};

struct Nouns {
    const char* plural;
    const char* singular;
    const char* lowerPlural;
    const char* lowerSingular;
};

// The plural comes first in each pair, as `Nouns` declares it. The rows follow `StrengthCategory`
// from `Men`, without `None`.
constexpr PerStrengthCategory<Nouns> strengthNouns{{{
    {"Men", "Man", "men", "man"},
    {"Guns", "Gun", "guns", "gun"},
    {"Vehicles", "Vehicle", "vehicles", "vehicle"},
    {"Planes", "Plane", "planes", "plane"},
    {"Turrets", "Turret", "turrets", "turret"},
    {"Ships", "Ship", "ships", "ship"},
}}};

// Linear search for an exact, case-sensitive match. Were two values to share a token, the first
// would win and the second could never be read back.
template <class Enum, std::size_t Count>
std::optional<Enum> valueOfToken(std::string_view token, const std::array<Enum, Count>& values,
                                 const char* (*tokenOf)(Enum)) {
    const auto found = std::ranges::find_if(values, [&](Enum value) { return token == tokenOf(value); });
    return found == values.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

const char* echelonToken(Echelon echelon) {
    return isBelow(echelon, echelonCount) ? echelonTokens[toInt(echelon)] : "X";
}

std::optional<Echelon> echelonIndex(std::string_view token) {
    return valueOfToken(token, allEchelons, echelonToken);
}

const char* formationSizeSymbol(int count) {
    // Zero and negative counts give "X" too; 9 gives "X", 10 gives "XX".
    if (count < 10) return "X";
    if (count < 100) return "XX";
    return count < 1000 ? "XXX" : "XXXX";
}

const char* unitTypeToken(UnitType type) {
    return isBelow(type, unitTypeCount) ? unitTypeTokens[toInt(type)] : "X";
}

UnitType unitTypeIndex(std::string_view token) {
    // No table entry is "X", so the "X" written for `None` reads back as `None`.
    return valueOfToken(token, allUnitTypes, unitTypeToken).value_or(UnitType::None);
}

const char* movementClassToken(UnitClass movementClass) {
    return isBelow(movementClass, unitClassCount) ? movementClasses[movementClass].token : "X";
}

UnitClass movementClassIndex(std::string_view token) {
    return valueOfToken(token, allUnitClasses, movementClassToken).value_or(UnitClass::None);
}

const char* movementClassName(UnitClass movementClass) {
    return isBelow(movementClass, unitClassCount) ? movementClasses[movementClass].name : "Unknown";
}

const char* qualityLetter(Quality quality) {
    // Worst to best, like `Quality`. Here "X" is a real grade with the value 0, so the fallback
    // has to be a different text.
    constexpr std::array<const char*, qualityCount> letters{"X", "F", "E", "D", "C", "B", "A"};
    return isBelow(quality, qualityCount) ? letters[toInt(quality)] : "?";
}

const char* strengthNoun(StrengthCategory category, int count) {
    // Must come before the indexing, since `None` is -1.
    if (!isBelow(category, strengthCategoryCount)) return "Unknown";
    return count == 1 ? strengthNouns[category].singular : strengthNouns[category].plural;
}

const char* strengthNounLower(StrengthCategory category, int count) {
    if (!isBelow(category, strengthCategoryCount)) return "Unknown";
    return count == 1 ? strengthNouns[category].lowerSingular : strengthNouns[category].lowerPlural;
}

}  // namespace dunmarch

/*
 * Answers questions about nations from one table that holds the shown name, the file token and the
 * side of each. A row is found by the number of its `Nationality`, so the rows must keep the order
 * of that enumeration. Some nations have no fixed side: their rows hold a marker, which
 * `nationalitySide` replaces at each call with the side last set by `setVariableNationalitySide`.
 * A side obtained before such a change is therefore not updated.
 */
#include "model/base/nationality.h"

namespace dunmarch {
namespace {

struct Nation {
    const char* name;
    const char* token;
    Side side;
};

// Marks a row whose side is variable. It must differ from 0 and 1, the real sides.
constexpr Side switchable = 2;

// The odd spellings are in data files and folder names, and must stay.
constexpr EnumArray<Nationality, Nation, nationalityCount> nations{{{
    {"German", "German", 1},
    {"Italian", "Italian", 1},
    {"Rumanian", "Rumanian", 1},
    {"Hungarian", "Hungarian", 1},
    {"Finnish", "Finnish", 1},
    {"Russian", "Russian", switchable},
    {"Polish", "Polish", switchable},
    {"Norwegian", "Norwegian", 0},
    {"British", "British", 0},
    {"French", "French", 0},
    {"Netherland", "Netherland", 0},
    {"Belgian", "Belgian", 0},
    {"French-Vichy", "French-Vichy", 1},
    {"Greecian", "Greecian", 0},
    {"Yugoslavian", "Yugoslavian", 0},
    {"American", "American", 0},
    {"Italian-Allied", "Italian-Allied", 0},
    {"Rumanian-Allied", "Romanian-Allied", 0},
    {"French-Free", "French-Free", 0},
    {"German-SS", "German-SS", 1},
    {"Russian-Guards", "Russian-Guards", switchable},
    {"American-Airborne", "American-AB", 0},
    {"British-Airborne", "British-AB", 0},
    {"Canadian", "Canadian", 0},
    {"Commonwealth", "Commonwealth", 0},
    {"Egyptian", "Egyptian", 1},
    {"Israeli", "Israeli", 0},
    {"Iraqi", "Iraqi", 1},
    {"Kuwaiti", "Kuwaiti", 0},
    {"Republican-Guard", "Republican-Guard", 1},
    {"Syrian", "Syrian", 1},
    {"Jordanian", "Jordanian", 1},
    {"West-German", "West-German", 0},
    {"East-German", "East-German", 1},
    {"South-Korean", "South-Korean", 0},
    {"North-Korean", "North-Korean", 1},
}}};

Side variableSide = 0;

}  // namespace

const char* nationalityName(Nationality nationality) {
    return isBelow(nationality, nationalityCount) ? nations[nationality].name : "Unknown";
}

const char* nationalityToken(Nationality nationality) {
    return isBelow(nationality, nationalityCount) ? nations[nationality].token : "X";
}

Nationality nationalityIndex(std::string_view token) {
    for (Nationality nationality : allNationalities) {
        // Compares tokens, not names, and minds case: "Romanian-Allied" is found, but
        // "Rumanian-Allied" gives `None`.
        if (token == nations[nationality].token) return nationality;
    }
    return Nationality::None;
}

Side nationalitySide(Nationality nationality) {
    // Must come before the table is indexed: -1 gives `noSide`, and 36 gives 1.
    if (!isBelow(nationality, nationalityCount)) return nationality == Nationality::None ? noSide : 1;
    const Side side = nations[nationality].side;
    return side == switchable ? variableSide : side;
}

void setVariableNationalitySide(Side side) {
    variableSide = side;
}

}  // namespace dunmarch

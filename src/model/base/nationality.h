#pragma once

#include <string_view>

#include "model/base/enums.h"
#include "model/base/side.h"

namespace dunmarch {

enum class Nationality {
    None = -1,
    German,
    Italian,
    Rumanian,
    Hungarian,
    Finnish,
    Russian,
    Polish,
    Norwegian,
    British,
    French,
    Netherland,
    Belgian,
    FrenchVichy,
    Greecian,
    Yugoslavian,
    American,
    ItalianAllied,
    RumanianAllied,
    FrenchFree,
    GermanSS,
    RussianGuards,
    AmericanAirborne,
    BritishAirborne,
    Canadian,
    Commonwealth,
    Egyptian,
    Israeli,
    Iraqi,
    Kuwaiti,
    RepublicanGuard,
    Syrian,
    Jordanian,
    WestGerman,
    EastGerman,
    SouthKorean,
    NorthKorean,
};

inline constexpr int nationalityCount = 36;
inline constexpr auto allNationalities = enumValues<Nationality, nationalityCount>();

/// The name that players see; "Unknown" when there is no such nation.
const char* nationalityName(Nationality nationality);
/// The word in data files and the name of the nation's folder; "X" when there is no such nation.
const char* nationalityToken(Nationality nationality);
/// The nation with exactly this token, or `None`.
Nationality nationalityIndex(std::string_view token);

/// `noSide` for `None`; side 1 for any other value that names no nation.
Side nationalitySide(Nationality nationality);
/// Sets the side of the Russians, the Russian Guards and the Poles.
void setVariableNationalitySide(Side side);

}  // namespace dunmarch

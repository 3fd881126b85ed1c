#pragma once

#include <algorithm>
#include <array>

// Numbers that come from outside are cut down to sizes that no scenario needs and that the rules cannot overflow with.

namespace dunmarch {

/// For percentages, distances and a unit's combat values.
inline constexpr int maxRating = 1000;
/// For strengths, stacking, heights and the like.
inline constexpr int maxAmount = 30'000;
/// For what adds up over a battle.
inline constexpr int maxTally = 100'000'000;

inline void limitValue(int low, int high, int& value) {
    value = std::clamp(value, low, high);
}

inline void limitValue(int /*low*/, int /*high*/, bool& /*value*/) {}

template <class Element, std::size_t Count>
void limitValue(int low, int high, std::array<Element, Count>& values) {
    for (Element& value : values) limitValue(low, high, value);
}

/// Each of the values is a number or an array of them.
void limitValues(int low, int high, auto&... values) {
    (limitValue(low, high, values), ...);
}

void limitMagnitudes(int high, auto&... values) {
    limitValues(-high, high, values...);
}

}  // namespace dunmarch

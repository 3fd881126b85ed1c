#pragma once

#include <array>

#include "model/base/heap_string.h"

namespace dunmarch {

/// 0 or 1, or `noSide`.
using Side = int;

inline constexpr Side noSide = -1;
inline constexpr std::array<Side, 2> bothSides{0, 1};

/// One value for each side, indexed by `Side`.
template <class T>
using PerSide = std::array<T, 2>;

constexpr bool isSide(Side side) {
    return side == 0 || side == 1;
}
constexpr Side otherSide(Side side) {
    return isSide(side) ? 1 - side : noSide;
}

/// The texts must live for the whole run.
void setSideNames(const char* side0, const char* side1);
/// "Unknown" for anything but a side.
const char* sideName(Side side);

}  // namespace dunmarch

#pragma once

#include <cstdint>
#include <functional>

namespace dunmarch {

/// Gives the seconds since 1970.
using WallClock = std::function<std::int64_t()>;

/// The only place where the battle reads the time of day. It seeds every generator that is given no seed.
std::int64_t wallClockSeconds();

/// Replaces the clock, so that a battle can be repeated exactly, and returns the former one. Empty means the real
/// clock.
WallClock replaceWallClock(WallClock clock);

}  // namespace dunmarch

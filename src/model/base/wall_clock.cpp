/*
 * Keeps one replaceable clock for the whole program and falls back to the system's time while the
 * stored function is empty.
 */
#include "model/base/wall_clock.h"

#include <ctime>
#include <utility>

namespace dunmarch {
namespace {

WallClock& replacement() {
    static WallClock clock;
    return clock;
}

}  // namespace

std::int64_t wallClockSeconds() {
    return replacement() ? replacement()() : std::time(nullptr);
}

WallClock replaceWallClock(WallClock clock) {
    return std::exchange(replacement(), std::move(clock));
}

}  // namespace dunmarch

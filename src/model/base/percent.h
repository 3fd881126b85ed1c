#pragma once

#include <cstdint>

namespace dunmarch {

/// The percentage of a whole number, rounded toward zero as all the rules round.
constexpr int percentOf(int value, int percent) {
    return static_cast<int>(std::int64_t{value} * percent / 100);
}

}  // namespace dunmarch

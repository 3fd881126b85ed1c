#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// Repeatable chance and gentle curves, for sounds and pictures alike.

namespace dunmarch::art {

inline constexpr double fullTurn = 2 * std::numbers::pi;

/// A number in [0, 1) that depends on nothing but the two arguments.
constexpr double scatter(int seed, int index) {
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9e3779b1U + static_cast<std::uint32_t>(index);
    for (const std::uint32_t factor : {0x85ebca6bU, 0xc2b2ae35U, 0x27d4eb2fU}) bits = (bits ^ (bits >> 15)) * factor;
    return (bits ^ (bits >> 15)) * 0x1p-32;
}

/// A repeatable series of random numbers. Draw once a statement: the order of a call's arguments is the compiler's.
class Dice {
public:
    explicit Dice(int series) : seed(series) {}
    double between(double low, double high) { return low + (high - low) * scatter(seed, draws++); }

private:
    int seed;
    int draws = 0;
};

/// 0 up to `from`, 1 from `to` on, and an S-curve between them.
constexpr double ease(double from, double to, double value) {
    const double part = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return part * part * (3 - 2 * part);
}

/// A smooth curve between 0 and 1 that takes a new random value at every whole `position`.
inline double wander(int seed, double position) {
    const int step = static_cast<int>(std::floor(position));
    return std::lerp(scatter(seed, step), scatter(seed, step + 1), ease(0, 1, position - step));
}

}  // namespace dunmarch::art

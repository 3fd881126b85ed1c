#pragma once

#include <cstdint>

namespace dunmarch {

/// A linear congruential generator.
class Random {
public:
    /// Seeded from the wall clock: generators made in the same second draw the same numbers.
    Random();
    explicit Random(std::uint32_t initialSeed) : seed(initialSeed) {}
    Random(const Random&) = default;
    Random& operator=(const Random&) = default;
    virtual ~Random() = default;

    /// Uniform in [0, 1).
    virtual double next() {
        seed = seed * 1103515245U + 12345U;
        return (seed & 0x7fffffffU) * 0x1p-31;
    }

    std::uint32_t seed;
};

/// The generator of the rules, seeded from the clock at start-up. The order of its draws is part of the rules.
Random& globalRandom();
/// Lets another generator stand in for the global one; null brings that back. Returns the former stand-in.
Random* replaceGlobalRandom(Random* standIn);
void reseedRandom(std::uint32_t seed);

/// One draw of the global generator, in [0, 1).
double randomUniform();
/// One draw: 1 to n with equal chance.
int randomInt(int n);
/// One draw: true with that chance.
inline bool percentRoll(int percent) {
    return percent > randomUniform() * 100;
}

/// Chooses uniformly among candidates that are met one by one. It never draws from the global generator.
///
///     RandomPick pick;
///     for (HexCoord hex : candidates)
///         if (isFree(hex) && pick.accept()) choice = hex;
class RandomPick {
public:
    /// Draws for one more candidate: the k-th replaces the choice with chance 1/k.
    bool accept() { return generator.next() < 1.0 / count++; }

    Random generator;
    /// The number of the next candidate.
    int count = 1;
};

}  // namespace dunmarch

#include "model/base/random.h"

#include <utility>

#include "model/base/wall_clock.h"

namespace dunmarch {
namespace {

std::uint32_t seedFromClock() {
    const auto seconds = static_cast<std::uint32_t>(wallClockSeconds());
    // Puts the fast-changing low bits on top, so successive seconds give seeds 65536 apart.
    return (seconds << 16) + ((seconds >> 16) & 0x7fffU);
}

Random rulesGenerator;
Random* standInGenerator = nullptr;

}  // namespace

Random::Random() : seed(seedFromClock()) {}

Random& globalRandom() {
    return standInGenerator != nullptr ? *standInGenerator : rulesGenerator;
}

Random* replaceGlobalRandom(Random* standIn) {
    return std::exchange(standInGenerator, standIn);
}

void reseedRandom(std::uint32_t seed) {
    globalRandom().seed = seed;
}

double randomUniform() {
    return globalRandom().next();
}

int randomInt(int n) {
    // With n = 6, a draw of 0 gives 1, and 0.99 gives 6.94, cut to 6.
    return static_cast<int>(n * randomUniform() + 1.0);
}

}  // namespace dunmarch

#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/base/random.h"
#include "model/base/wall_clock.h"

namespace dunmarch {

/// While it lives, the global generator gives these numbers, and then the last of them again and again.
///
///     ScriptedDraws draws{0.05, 0.9};
///     ...
///     EXPECT_EQ(draws.count(), 2);
class ScriptedDraws : public Random {
public:
    ScriptedDraws(std::initializer_list<double> numbers)
        : Random(0), script(numbers), former(replaceGlobalRandom(this)) {}
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    ~ScriptedDraws() override { replaceGlobalRandom(former); }

    double next() override {
        const std::size_t index = drawn++;
        return index < script.size() ? script[index] : script.back();
    }
    /// How many draws were made.
    int count() const { return static_cast<int>(drawn); }

private:
    std::vector<double> script;
    std::size_t drawn = 0;
    Random* former;
};

/// While it lives, the wall clock stands still, so every `RandomPick` repeats.
class FixedClock {
public:
    explicit FixedClock(std::int64_t seconds) : former(replaceWallClock([seconds] { return seconds; })) {}
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;
    ~FixedClock() { replaceWallClock(std::move(former)); }

private:
    WallClock former;
};

}  // namespace dunmarch

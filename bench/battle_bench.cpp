// Plays a battle with the computer on both sides and tells how long that took. Run it in the folder of the data files.
// The same arguments give the same signature, so a change that is made for speed can show that it changed nothing else.

#include <charconv>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "ai/play/battle_driver.h"
#include "model/base/data_file.h"
#include "model/base/wall_clock.h"

namespace dunmarch {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int exitFailure = 1;
// A battle where the computer cannot go on gets its own status, so that a script can tell it from
// bad arguments or an unreadable file, which give 1.
constexpr int exitStuck = 2;

struct Options {
    std::uint32_t seed = 1;
    // Empty means that `--rules` was not given: a scenario then starts with default rules and a
    // saved battle keeps its own. A mask of 0 is a value and does replace those of a saved battle.
    std::optional<OptionalRules> rules;
    std::uint32_t turns = std::numeric_limits<std::uint32_t>::max();
    std::string saveFile;
    std::string battleFile;
};

/// In decimal, or in hexadecimal after "0x".
bool parseNumber(std::string_view text, std::uint32_t& number) {
    const bool isHex = text.starts_with("0x");
    if (isHex) text.remove_prefix(2);
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, isHex ? 16 : 10);
    // The whole text must be used up: "0x1F" gives 31, but "12a" stops at the "a" and is refused.
    // Empty text, a bare "0x", a minus sign and 4294967296, which does not fit 32 bits, fail too.
    return error == std::errc{} && end == text.end();
}

bool parseOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--seed") return parseNumber(value, options.seed);
    if (name == "--turns") return parseNumber(value, options.turns);
    if (name == "--save") {
        options.saveFile = value;
        return true;
    }
    std::uint32_t mask = 0;
    if (name != "--rules" || !parseNumber(value, mask)) return false;
    options.rules = OptionalRules::fromBits(mask);
    return true;
}

std::optional<Options> parseArguments(const std::vector<std::string_view>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].starts_with("--")) {
            // An option takes the next argument as its value whatever that looks like, so `--save
            // --seed` names a file "--seed". When an option is repeated, the last value wins.
            if (i + 1 == arguments.size() || !parseOption(arguments[i], arguments[i + 1], options)) return std::nullopt;
            ++i;
        } else if (options.battleFile.empty()) {
            options.battleFile = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    return options.battleFile.empty() ? std::nullopt : std::optional(options);
}

bool load(GameState& battle, const Options& options) {
    std::ifstream in = openDataFile(options.battleFile);
    if (!in) return false;
    // Only this exact extension, in lower case, is read as a scenario; any other file is taken for
    // a saved battle.
    if (std::filesystem::path(options.battleFile).extension() == ".scn") {
        HeapString report;
        return battle.startScenario(in, {Control::Manual, Control::Manual}, {}, report,
                                    options.rules.value_or(OptionalRules{}));
    }
    if (!battle.readState(in, true)) return false;
    if (options.rules) battle.setGameFlags(*options.rules);
    return true;
}

struct Played {
    std::uint32_t turns = 0;
    Clock::duration time{};
    Clock::duration slowestStep{};
    bool isStuck = false;
};

Played play(GameState& battle, std::uint32_t turns) {
    Played played;
    // Returns before a driver is built, so `--turns 0` times just the loading and saving of the
    // battle as it was read.
    if (turns == 0) return played;

    const auto start = Clock::now();
    BattleDriver driver(battle);
    auto progress = BattleDriver::Progress::GoesOn;
    // The turn that ends the loop is counted too: if the third call no longer returns `GoesOn`,
    // `turns` is 3.
    for (; played.turns < turns && progress == BattleDriver::Progress::GoesOn; ++played.turns)
        progress = driver.playTurn();
    return {played.turns, Clock::now() - start, driver.slowestStep(), progress == BattleDriver::Progress::Stuck};
}

/// FNV-1a.
std::uint64_t signatureOf(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325U;
    // Without the cast, a signed `char` of 0xE9 would widen to 0xFFFFFFFFFFFFFFE9 and flip the
    // upper bits of the hash as well, so the signature would differ between platforms. The product
    // wraps modulo 2^64.
    for (char byte : text) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3U;
    return hash;
}

double milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

int fail(int status, const HeapString& message) {
    std::cerr << "battle_bench: " << message << '\n';
    return status;
}

int run(const Options& options) {
    applyStartupSettings();
    // The clock and the random numbers are fixed before `battle` exists, because the constructor
    // of the analysis layer already draws a random scan. Later seeding would let equal arguments
    // give different signatures.
    replaceWallClock([seed = options.seed] { return seed; });
    reseedRandom(options.seed);
    GameState battle;
    // As the game plays.
    battle.reactionBase = GameState::gameReactionBase;

    const auto loadStart = Clock::now();
    if (!load(battle, options)) return fail(exitFailure, "cannot read " + options.battleFile);
    const auto loadTime = Clock::now() - loadStart;
    // Counted before play, so the output gives the units at the start and not the survivors.
    const int units = countUnitsOnMap(battle);

    const Played played = play(battle, options.turns);

    const auto saveStart = Clock::now();
    std::ostringstream text;
    // Written to memory even without `--save`, since the signature is taken from this text.
    battle.writeState(text);
    // Binary mode keeps line ends untranslated, so the file holds the very bytes that are hashed.
    // The flush brings a write error to light before the stream is tested.
    if (!options.saveFile.empty() && !(std::ofstream(options.saveFile, std::ios::binary) << text.view() << std::flush))
        return fail(exitFailure, "cannot write " + options.saveFile);
    const auto saveTime = Clock::now() - saveStart;

    // Comes after the save, so the state of a stuck battle can still be looked at in the `--save`
    // file. No signature is printed for it.
    if (played.isStuck) return fail(exitStuck, "the computer does not finish its phase: " + battle.statusCaption());

    // `turn_ms` is the mean over the turns played, with 0.0 in place of a division by zero.
    // `std::hex` comes last because it would also change the counts printed after it.
    std::cout << std::fixed << std::setprecision(1) << "units=" << units << " turns=" << played.turns
              << " load_ms=" << milliseconds(loadTime)
              << " turn_ms=" << (played.turns == 0 ? 0.0 : milliseconds(played.time) / played.turns)
              << " slowest_step_ms=" << milliseconds(played.slowestStep) << " save_ms=" << milliseconds(saveTime)
              << " signature=" << std::hex << std::setfill('0') << std::setw(16) << signatureOf(text.view()) << '\n';
    return 0;
}

}  // namespace
}  // namespace dunmarch

int main(int argc, char* argv[]) {
    const auto options = dunmarch::parseArguments({argv + 1, argv + argc});
    if (options) return dunmarch::run(*options);
    std::cerr << "usage: battle_bench [--seed N] [--rules MASK] [--turns N] [--save OUT] FILE\n";
    return dunmarch::exitFailure;
}

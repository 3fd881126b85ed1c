// Times how a receiver applies the hex records of other players to a battle: `records_bench FILE.scn`, in the folder
// of the data files. Each occupied hex is sent back as it stands, as a fire sends the hexes around its target, and
// then its top unit moves to a free neighbour, as a move sends the hex it left and the hex it entered.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "ai/game_state.h"
#include "model/base/data_file.h"
#include "model/base/startup_settings.h"

namespace dunmarch {
namespace {

using Clock = std::chrono::steady_clock;

/// What a peer sends for the hex, read into it as the receiver does.
void receive(GameState& battle, HexCoord hex, ScenarioLayer::UnitSet& lifted) {
    std::stringstream record;
    battle.writeHexState(record, hex);
    battle.receiveHexState(record, hex, /*takeSpotting=*/false, lifted);
}

/// A neighbour without units, or `noHex`.
HexCoord freeNeighbour(const GameState& battle, HexCoord hex) {
    const Neighbors around = battle.map.neighbors(hex);
    const auto free = std::ranges::find_if(around, [&](const auto& step) { return !battle.isOccupied(step.hex); });
    return free == around.end() ? noHex : free->hex;
}

double microsecondsEach(Clock::duration time, std::size_t count) {
    return count == 0 ? 0.0 : std::chrono::duration<double, std::micro>(time).count() / static_cast<double>(count);
}

int run(const char* file) {
    applyStartupSettings();
    GameState battle;
    std::ifstream in = openDataFile(file);
    HeapString report;
    if (!in || !battle.startScenario(in, {Control::Manual, Control::Manual}, {}, report, {})) {
        std::fprintf(stderr, "records_bench: cannot read %s\n", file);
        return 1;
    }
    std::vector<HexCoord> occupied;
    for (HexCoord hex : battle.occupiedHexes()) occupied.push_back(hex);

    auto start = Clock::now();
    for (HexCoord hex : occupied) {
        ScenarioLayer::UnitSet lifted;
        receive(battle, hex, lifted);
    }
    const Clock::duration unchanged = Clock::now() - start;

    std::size_t moves = 0;
    start = Clock::now();
    for (HexCoord hex : occupied) {
        const HexCoord to = freeNeighbour(battle, hex);
        if (to == noHex || !battle.isOccupied(hex)) continue;
        battle.moveUnitsToHex(hex, to, {1});
        // One message with both hexes.
        ScenarioLayer::UnitSet lifted;
        receive(battle, hex, lifted);
        receive(battle, to, lifted);
        ++moves;
    }
    const Clock::duration moved = Clock::now() - start;

    // As an assault sends the hexes around it before its own: the units are found in the hex they left.
    std::size_t gatherings = 0;
    start = Clock::now();
    for (HexCoord hex : occupied) {
        const HexCoord to = freeNeighbour(battle, hex);
        if (to == noHex || !battle.isOccupied(hex)) continue;
        std::stringstream record;
        battle.stackAt(hex).moveToTopOf(battle.stackAt(to), battle.stackAt(hex).top());
        battle.writeHexState(record, to);
        battle.stackAt(to).moveToTopOf(battle.stackAt(hex), battle.stackAt(to).top());
        ScenarioLayer::UnitSet lifted;
        battle.receiveHexState(record, to, /*takeSpotting=*/false, lifted);
        ++gatherings;
    }
    const Clock::duration gathered = Clock::now() - start;

    std::printf("hexes=%zu unchanged_record_us=%.1f moves=%zu move_us=%.1f gathering_record_us=%.1f sound=%d\n",
                occupied.size(), microsecondsEach(unchanged, occupied.size()), moves, microsecondsEach(moved, moves),
                microsecondsEach(gathered, gatherings), battle.unitStandingTwice() == nullptr ? 1 : 0);
    return 0;
}

}  // namespace
}  // namespace dunmarch

int main(int argc, char* argv[]) {
    if (argc == 2) return dunmarch::run(argv[1]);
    std::fprintf(stderr, "usage: records_bench FILE.scn\n");
    return 1;
}

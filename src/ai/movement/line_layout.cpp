/*
 * Chooses the hexes of a defensive line by walking from its centre toward one end. Each round
 * looks one and two hexes ahead, weighs the value of the ground against the distance still to
 * cover, and appends the hex it prefers. Neighbours leading toward the end are tried first, and a
 * path search helps only where none of them will do. The walk ends when the slots are used up, the
 * end is reached or no way on is found.
 */
#include "ai/movement/line_layout.h"

#include <algorithm>

#include "ai/movement/unit_mover.h"

namespace dunmarch {
namespace {

// Lower than the value of any hex that can be manned, so a maximum equal to it means that no
// candidate is usable.
constexpr int unusableValue = -1;
constexpr int fortifiedValue = 100;
constexpr int behindRiverValue = 80;
/// Terrain that protects at least this well is worth its protection.
constexpr int goodCoverValue = 40;
constexpr int higherGroundValue = 20;
constexpr int lightCoverValue = 10;

/// Some neighbour on the side of the enemy is like that.
bool faces(const AiAnalysisLayer& battle, HexCoord hex, auto isLikeThat) {
    return std::ranges::any_of(battle.map.neighbors(hex), [&](const Neighbor& next) {
        // Only neighbours strictly nearer to the enemy count, so a river or a slope at the flank
        // or rear adds nothing.
        return battle.enemyDistance[next.hex] < battle.enemyDistance[hex] && isLikeThat(next.hex);
    });
}

bool behindRiver(const AiAnalysisLayer& battle, HexCoord hex) {
    return faces(battle, hex, [&](HexCoord next) { return battle.isRiverHexside(hex, next); });
}

bool onHigherGround(const AiAnalysisLayer& battle, HexCoord hex) {
    const HexMap& map = battle.map;
    return faces(battle, hex, [&](HexCoord next) { return map.elevationIndex(next) < map.elevationIndex(hex); });
}

/// Of the two or three neighbours that lead toward the end.
std::optional<HexCoord> bestFrontLineNeighbour(const AiAnalysisLayer& battle, HexCoord from, HexCoord end,
                                               const MovementClasses& classes) {
    struct Choice {
        std::optional<HexCoord> hex;
        int value = unusableValue;
    };
    const auto choice = [&](HexDirection direction) -> Choice {
        const auto hex = battle.map.neighbor(from, direction);
        if (!hex || !frontLineHexOpen(battle, from, *hex, classes)) return {};
        return {hex, frontLineValue(battle, *hex)};
    };

    // Two different directions give two candidates. If both are the same, the end lies straight
    // ahead, and the hexes to either side of that direction are tried as well.
    const auto [first, second] = directionToward(from, end);
    const bool isStraight = first == second;
    const Choice left = choice(isStraight ? first.counterclockwise() : first);
    const Choice ahead = isStraight ? choice(first) : Choice{};
    const Choice right = choice(isStraight ? first.clockwise() : second);

    const int best = std::max({left.value, ahead.value, right.value});
    // A choice can carry a hex and still be unusable, for instance an open one held by the enemy.
    // Without this test such a hex could be returned.
    if (best == unusableValue) return std::nullopt;
    if (ahead.value == best) return ahead.hex;
    if (left.value != right.value) return left.value > right.value ? left.hex : right.hex;
    // Seeded by the place, so that the line stays the same from turn to turn.
    return Random(static_cast<std::uint32_t>(from.x + from.y)).next() < 0.5 ? left.hex : right.hex;
}

std::optional<HexCoord> frontLineNeighbour(AiAnalysisLayer& battle, HexCoord from, HexCoord end,
                                           const MovementClasses& classes) {
    if (from == end) return std::nullopt;
    // The end itself is accepted whatever its value, since neither frontLineValue nor
    // frontLineHexOpen is asked.
    if (hexDistance(from, end) == 1) return end;
    if (const auto best = bestFrontLineNeighbour(battle, from, end, classes)) return best;

    // Reached when no neighbour toward the end is usable. Only the first step of the detour is
    // taken, and the next call looks afresh from there.
    const Path detour = battle.findPathBounded(from, end, {}, PathMode::Travel, Hazards::Avoid);
    if (!detour.reachesTarget() || detour.route.size() < 2) return std::nullopt;
    return detour.route[1];
}

/// One hex on, or two.
std::optional<HexCoord> frontLineStep(AiAnalysisLayer& battle, HexCoord current, HexCoord end, int slotsLeft,
                                      const MovementClasses& classes) {
    const auto near = frontLineNeighbour(battle, current, end, classes);
    if (!near) return std::nullopt;
    const auto far = frontLineNeighbour(battle, *near, end, classes);
    if (!far) return near;

    const int distance = hexDistance(current, end);
    // The share of the hexes that must be skipped, doubled. At distance 6 with 6 slots left it is
    // 0 and favours the near hex; with 5 it is 1/3, so a near hex of 80 beats a far one of 100 by
    // about 53 to 33; with 3 it is 1, and only the far hex counts. The distance is not 0 here, as
    // there would be no near hex at the end.
    const double stretch = std::clamp(2.0 * (distance - slotsLeft) / distance, 0.0, 1.0);
    const double nearScore = frontLineValue(battle, *near) * (1 - stretch);
    const double farScore = frontLineValue(battle, *far) * stretch;
    return farScore > nearScore || (farScore == nearScore && stretch > 0.5) ? far : near;
}

}  // namespace

int frontLineValue(const AiAnalysisLayer& battle, HexCoord hex) {
    // The tests run from the strongest reason to the weakest, and the first that applies decides.
    // A terrain modifier of -50 gives 50, while -30 falls short of good cover and gives 20 on
    // higher ground or 10 elsewhere.
    if (battle.isImpassableForAi(hex) || battle.isEnemyHex(hex) || battle.testHexFlag(hex, anyMines))
        return unusableValue;
    if (battle.testHexFlag(hex, anyFortification)) return fortifiedValue;
    if (behindRiver(battle, hex)) return behindRiverValue;

    const int protection = -battle.parameters.terrainCombatModifier[battle.effectiveTerrain(hex)];
    if (protection >= goodCoverValue) return protection;
    if (onHigherGround(battle, hex)) return higherGroundValue;
    return protection > 0 ? lightCoverValue : 0;
}

bool frontLineHexOpen(const AiAnalysisLayer& battle, HexCoord from, HexCoord to, const MovementClasses& classes) {
    // A river between the two hexes would put neighbouring slots on opposite banks. The hex must
    // admit every class in the set, because any of the units may be sent to it; an empty set rules
    // out nothing.
    return !battle.isRiverHexside(from, to) && !battle.testHexFlag(to, anyMines) &&
           std::ranges::all_of(classes, [&](UnitClass kind) { return classCanEnter(battle, kind, to); });
}

std::vector<HexCoord> layWing(AiAnalysisLayer& battle, HexCoord centre, HexCoord end, int slotCount,
                              const MovementClasses& classes) {
    std::vector<HexCoord> slots;
    // An end off the map gives an empty wing, before any distance or neighbour is worked out from
    // it.
    if (!battle.map.contains(end)) return slots;

    HexCoord current = centre;
    for (int slotsLeft = slotCount; slotsLeft > 0; --slotsLeft) {
        const auto next = frontLineStep(battle, current, end, slotsLeft, classes);
        if (!next) break;
        current = slots.emplace_back(*next);
    }
    return slots;
}

}  // namespace dunmarch

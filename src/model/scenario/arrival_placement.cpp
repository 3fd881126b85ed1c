/*
 * Brings the units of an arriving group onto the map. The entry hex may drift first, then each
 * unit that comes by air goes through its landing, which can displace, weaken or destroy it, and
 * the survivors join the stack. The hex is passed by reference through these steps, so a displaced
 * unit also moves the landing place for those that follow in the same call.
 */
#include <algorithm>

#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

constexpr PlacementFlags byAir = PlacementFlag::Para | PlacementFlag::Glider | PlacementFlag::Heli;

// A company with exactly one attached part tires at 12 per loss, other companies and platoons at
// 6, and larger units at 2.
int fatiguePerLoss(const HexUnit& unit) {
    if (unit.unit->echelon == Echelon::Company && unit.attached.size() == 1) return 12;
    return unit.unit->isCompanyOrPlatoon() ? 6 : 2;
}

}  // namespace

Placement ScenarioLayer::placeReinforcementGroup(ReinforcementGroup& group) {
    Placement placed{.hex = group.entryHex};
    const int drift = driftEntryHex(placed.hex, group.driftCount);
    const bool lands = group.placementFlags.has(byAir);
    // Only a landing can fight its way out of an enemy hex.
    if (!lands && occupyingSide(placed.hex) == otherSide(group.side())) placed.hex = group.entryHex;

    // A unit leaves the group before its landing is decided, so a lost one does not come back. A
    // drifting group lands one unit per call, each from a fresh drift, and the caller must call
    // again while units remain.
    while (!group.units.empty()) {
        HexUnit unit = std::move(group.units.front());
        group.units.pop_front();
        if (!lands || landingLosses(unit, placed.hex, drift, group.placementFlags)) {
            createUnitAt(std::move(unit), placed.hex);
            placed.positions.push_back(stacks[placed.hex].count());
        }
        if (group.driftCount != 0) break;
    }
    updateObjectiveOwner(placed.hex);
    return placed;
}

HexUnit& ScenarioLayer::createUnitAt(HexUnit unit, HexCoord hex) {
    assignEdgePosition(unit, hex);
    return stacks[hex].append(std::move(unit));
}

int ScenarioLayer::driftEntryHex(HexCoord& hex, int driftCount) const {
    const HexCoord start = hex;
    for (int step = 0; step < driftCount; ++step) {
        // The seventh outcome is no direction, and stays.
        const int outcome = static_cast<int>(randomUniform() * (directionCount + 1));
        // A step without a neighbor in that direction also stays in place.
        hex = map.neighbor(hex, directionFromIndex(outcome)).value_or(hex);
    }
    return hexDistance(hex, start);
}

bool ScenarioLayer::landingLosses(HexUnit& unit, HexCoord& hex, int driftDistance, PlacementFlags flags) {
    // Displacement comes first because it changes the hex: the terrain, mines and losses below are
    // those of the refuge, on top of what the displacement cost.
    if (occupyingSide(hex) == otherSide(unit.side()) && !displacedLanding(unit, hex, flags)) return false;
    if (isAnyOf(effectiveTerrain(hex), Terrain::Water, Terrain::Impassible) || testHexFlag(hex, HexFlag::Impassible)) {
        applyStepLosses(unit, unit.strength);
        return false;
    }

    const bool byHelicopter = flags.has(PlacementFlag::Heli);
    const bool rough = !byHelicopter && roughLandingTerrain(hex, flags);
    constexpr std::array mineChances{0.0, 0.02, 0.04, 0.06};
    const double groundChance = byHelicopter ? 0.0 : rough ? 0.6 : 0.2;
    // On open ground without mines, a drift of 2 gives a parachute landing 0.2 + 0.2 = 0.4.
    // Strength 100 and a draw of 0.5 then lose 20. The cap is needed because the chance can pass
    // 1: rough ground and a drift of 5 make 1.1. `mineStrength` must stay within 0 to 3 to fit the
    // table.
    const double chance = groundChance + driftDistance * 0.1 + mineChances[mineStrength(hexFlags[hex])];
    const int losses = static_cast<int>(std::min<double>(randomUniform() * unit.strength * chance, unit.strength));
    if (applyStepLosses(unit, losses)) return false;

    addFatigue(unit, lossFatigue(unit, losses));
    if (rough || !flags.has(PlacementFlag::Glider | PlacementFlag::Heli)) unit.set(Status::Disrupted);
    unit.set(Status::Active);
    return true;
}

bool ScenarioLayer::displacedLanding(HexUnit& unit, HexCoord& hex, PlacementFlags flags) {
    std::optional<HexCoord> refuge;
    RandomPick pick;
    for (const auto [direction, next] : map.neighbors(hex)) {
        // Each neighbor not held by the enemy may replace the one picked before, so one pass is
        // enough for a random choice.
        if (occupyingSide(next) != otherSide(unit.side()) && pick.accept()) refuge = next;
    }
    if (!refuge) {
        applyStepLosses(unit, unit.strength);
        return false;
    }

    hex = *refuge;
    // The fraction is dropped: strength 7 loses 2 by helicopter and 5 otherwise.
    const int losses = static_cast<int>(unit.strength * (flags.has(PlacementFlag::Heli) ? 0.4 : 0.8));
    if (applyStepLosses(unit, losses)) return false;
    addFatigue(unit, lossFatigue(unit, losses));
    return true;
}

bool ScenarioLayer::roughLandingTerrain(HexCoord hex, PlacementFlags flags) const {
    using enum Terrain;
    const Terrain terrain = effectiveTerrain(hex);
    if (isAnyOf(terrain, Marsh, Swamp)) return true;
    return flags.has(PlacementFlag::Glider) &&
           (isAnyOf(terrain, Orchard, Forest, Jungle, Rough, Bocage) || isBuiltUp(terrain));
}

int ScenarioLayer::lossFatigue(const HexUnit& unit, int losses) const {
    // The added 1 brings the full amount within reach: 3 losses at 6 each give 0 to 18.
    return static_cast<int>(randomUniform() * (losses * fatiguePerLoss(unit) + 1));
}

}  // namespace dunmarch

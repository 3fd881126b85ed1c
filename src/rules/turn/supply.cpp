/*
 * Traces supply for the moving side and marks its units that are cut off. Blocked hexes are worked
 * out first; then values spread outward from the side's sources, or from exit hexes if it has
 * none, always continuing from the best value on offer. The result stays in supplyValues, where 0
 * means no supply, and other code reads it as a level. Enemy and empty hexes serve as passage
 * during the spread and are set to 0 only afterwards, when isolation is reported.
 */
#include <algorithm>
#include <map>

#include "rules/supply_layer.h"

namespace dunmarch {
namespace {

// Values are kept in hundredths of a level, so that cheap steps add up instead of being lost to
// rounding: level 50 starts as 5000.
constexpr int valuePerLevel = 100;
/// What supply loses on a step that a truck cannot take.
constexpr int portageCost = 100;

/// A scenario may name any level; this keeps the product within an `int`.
int valueOfLevel(int level) {
    return std::clamp(level, 0, 1'000'000) * valuePerLevel;
}

/// The hexes that supply is about to reach, each with the best value on offer to it.
class SupplyFrontier {
public:
    explicit SupplyFrontier(MapSize size) : offers(size, outside) {}

    bool contains(HexCoord hex) const { return offers[hex] != outside; }
    /// Adds the hex, or raises its value.
    void offer(HexCoord hex, int value) {
        // An unlisted hex holds -1, so even an offer of 0 enters it; a better one can raise it
        // later.
        if (value <= offers[hex]) return;
        offers[hex] = value;
        byValue[value].push_back(hex);
    }
    /// Takes out all hexes that share the best value, and returns that; 0 when nothing is on offer.
    int takeBest(std::vector<HexCoord>& best) {
        best.clear();
        while (!byValue.empty()) {
            const auto bucket = byValue.extract(byValue.begin());
            for (HexCoord hex : bucket.mapped()) {
                // A hex stays listed under the values that it has outgrown.
                if (offers[hex] != bucket.key()) continue;
                offers[hex] = outside;
                best.push_back(hex);
            }
            if (!best.empty()) return bucket.key();
        }
        return 0;
    }

private:
    static constexpr int outside = -1;

    HexGrid<int> offers;
    std::map<int, std::vector<HexCoord>, std::greater<>> byValue;
};

}  // namespace

// Builds the truck whose movement costs stand for those of supply: a motorized unit in travel
// mode.
SupplyLayer::SupplyLayer() {
    supplyTemplateEntry.echelon = Echelon::Platoon;
    supplyTemplateEntry.unitType = UnitType::Infantry;
    supplyTemplateEntry.movementClass = UnitClass::Motorized;
    supplyTemplateEntry.speed = 10;
    supplyTemplateUnit.set(Status::TravelMode);
}

bool SupplyLayer::reloadDataFiles() {
    const bool loaded = ReactionFireLayer::reloadDataFiles();
    // Sized after the base class has loaded, since the map may have changed its dimensions.
    supplyValues.reset(map.size());
    supplyPassable.reset(map.size());
    return loaded;
}

HeapString SupplyLayer::traceSupply(PairList& changedHexes) {
    computePassable();
    supplyValues.fill(0);
    propagateSupply();
    return isolationReport(changedHexes);
}

int SupplyLayer::supplyLevelAt(HexCoord hex) const {
    const int value = supplyValues[hex];
    // A trickle still counts as level 1: a value of 40 would otherwise round to 0, which means
    // isolated.
    return value == 0 ? 0 : std::max(1, value / valuePerLevel);
}

// Allows only steps between neighbours. Water on either end needs an engineer bridge or an
// undamaged road crossing in the direction of the step, while impassable terrain is tested only at
// the destination.
bool SupplyLayer::supplyStepAllowed(HexCoord from, HexCoord to) const {
    const HexDirection direction = HexDirection::between(from, to);
    if (!direction.isValid()) return false;

    const auto isUnbridgedWater = [&](HexCoord hex, HexCoord bank) {
        return isWater(hex) && !engineerBridgeIntoWater(bank, hex) &&
               (!map.hasRoadThrough(hex, direction) || testHexFlag(hex, HexFlag::BridgeDamaged));
    };
    if (isUnbridgedWater(to, from) || isUnbridgedWater(from, to)) return false;
    if (effectiveTerrain(to) == Terrain::Impassible || testHexFlag(to, HexFlag::Impassible)) return false;
    return !isRiverHexside(from, to) || canCrossRiverAt(from, to);
}

void SupplyLayer::computePassable() {
    supplyPassable.fill(true);
    for (HexCoord hex : occupiedHexes()) {
        if (!isEnemyHex(hex)) continue;
        supplyPassable[hex] = false;
        for (auto [direction, next] : map.neighbors(hex)) {
            // An own unit in the hex cancels the enemy's zone of control there, but not the mine
            // test below.
            if (!isOwnHex(next) && stackExertsZoc(hex, direction)) supplyPassable[next] = false;
        }
    }
    for (HexCoord hex : map.allHexes()) {
        if (testHexFlag(hex, anyMines) && !testHexFlag(hex, HexFlag::Breached) && !hexHasReadyMineUnit(hex)) {
            supplyPassable[hex] = false;
        }
    }
}

void SupplyLayer::propagateSupply() {
    std::vector<HexCoord> sources;
    for (HexCoord hex : map.allHexes()) {
        if (supplyGrid[hex].side == clock.sideToMove) sources.push_back(hex);
    }
    // Exit hexes serve as starting points only for a side without any source, and their supply
    // does not shrink with distance.
    if (!sources.empty()) return spreadSupply(sources, hasRule(Rule::VirtualSupplyTrucks) ? Trucks::On : Trucks::Off);

    for (HexCoord hex : map.allHexes()) {
        if (supplyPassable[hex] && isExitHex(hex)) sources.push_back(hex);
    }
    spreadSupply(sources, Trucks::Off);
}

void SupplyLayer::spreadSupply(const std::vector<HexCoord>& sources, Trucks trucks) {
    SupplyFrontier frontier(map.size());
    for (HexCoord hex : sources) frontier.offer(hex, hexSupplyValue(hex, trucks));

    std::vector<HexCoord> best;
    // A best value of 0 ends the spread: buckets come out in falling order, so whatever is left
    // has nothing to pass on.
    while (const int value = frontier.takeBest(best)) {
        // The whole batch gets its values before any neighbour is looked at. Otherwise hexes of
        // equal value that touch would still seem unsupplied and be offered again.
        for (HexCoord hex : best) supplyValues[hex] = value;
        for (HexCoord hex : best) {
            for (auto [direction, next] : map.neighbors(hex)) {
                if (supplyValues[next] != 0) continue;
                if (frontier.contains(next)) {
                    // A hex already on offer need only be compared with this one neighbour; a
                    // newly reached one takes the best over all its neighbours.
                    frontier.offer(next, valueDrawnFrom(next, hex, trucks));
                } else if (supplyPassable[next] && supplyStepAllowed(hex, next)) {
                    frontier.offer(next, hexSupplyValue(next, trucks));
                }
            }
        }
    }
}

int SupplyLayer::hexSupplyValue(HexCoord hex, Trucks trucks) const {
    int value = 0;
    if (supplyGrid[hex].side == clock.sideToMove) {
        value = valueOfLevel(supplyGrid[hex].value);
    } else if (trucks == Trucks::Off && supplyPassable[hex] && isExitHex(hex)) {
        // Also for a side with sources, once their supply has come this far: scenarios may rely on it.
        value = valueOfLevel(supplyLevel[clock.sideToMove]);
    }
    for (auto [direction, next] : map.neighbors(hex)) value = std::max(value, valueDrawnFrom(hex, next, trucks));
    return value;
}

// Blocked hexes may receive supply but never hand it on, as the supplier has to be passable. With
// trucks, 5000 less a step cost of 60 leaves 4940, which reads as level 49; the minimum of 1 keeps
// distance alone from isolating anyone. Without trucks the value arrives undiminished.
int SupplyLayer::valueDrawnFrom(HexCoord hex, HexCoord neighbor, Trucks trucks) const {
    const int value = supplyValues[neighbor];
    if (value == 0 || !supplyPassable[neighbor] || !supplyStepAllowed(hex, neighbor)) return 0;
    return trucks == Trucks::On ? std::max(1, value - supplyStepCost(hex, neighbor)) : value;
}

int SupplyLayer::supplyStepCost(HexCoord from, HexCoord to) const {
    const int cost = stepCost(supplyTemplateUnit, from, to, MovingGroup{});
    // A movement cost of 0 means that the truck cannot take the step, not that it is free.
    return cost == 0 ? portageCost : 2 * cost;
}

HeapString SupplyLayer::isolationReport(PairList& changedHexes) {
    HeapString lines;
    for (HexCoord hex : map.allHexes()) {
        if (isOwnHex(hex)) {
            lines += hexIsolation(hex, changedHexes);
        } else {
            supplyValues[hex] = 0;
        }
    }
    return lines.empty() ? lines : "*** The following units are isolated ***\n" + lines;
}

HeapString SupplyLayer::hexIsolation(HexCoord hex, PairList& changedHexes) {
    const bool isolated = supplyValues[hex] == 0;
    HeapString lines;
    bool isolationChanged = false;
    for (HexUnit& unit : stackAt(hex)) {
        // Naval units and flying helicopters are never marked here, but supply reaching their hex
        // does clear an existing mark.
        if (isolated && (unit.is(UnitClass::Naval) || unit.isFlyingHelicopter())) continue;
        isolationChanged |= unit.has(Status::Isolated) != isolated;
        unit.set(Status::Isolated, isolated);
        if (isolated) lines += "    " + unit.unit->name + hexAtText(hex) + '\n';
    }
    if (isolationChanged) changedHexes.append(hex);
    return lines;
}

}  // namespace dunmarch

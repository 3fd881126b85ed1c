#include <algorithm>

#include "rules/movement/path_search.h"
#include "rules/movement_path_layer.h"

namespace dunmarch {
namespace {

constexpr int stepLimit = 500;
// For a broken mover, whose bounded search gives up sooner.
constexpr int brokenStepLimit = 100;

/// How many times its cost a hex with mines or chemicals is to a unit of the nation.
int hazardFactor(Nationality nation) {
    // A step that costs 3 counts as 6 for these two and as 60 for the others, so they take far
    // smaller detours round a hazard.
    return isAnyOf(nation, Nationality::Russian, Nationality::NorthKorean) ? 2 : 20;
}

/// One with the usual respect for hazards.
Nationality typicalNation(Side side) {
    // Nations of the other side rank as 0 and lose to any nation of this side. Among equals the
    // first in the list wins.
    return *std::ranges::max_element(allNationalities, {}, [side](Nationality nation) {
        return nationalitySide(nation) == side ? hazardFactor(nation) : 0;
    });
}

Path noPath(HexCoord start, HexCoord target) {
    // At least 1, even when start and target are the same hex, because reachesTarget takes 0 for
    // an arrival.
    return {.route = {}, .distanceLeft = std::max(hexDistance(start, target), 1)};
}

/// While it lives, steps are priced only by the obstacles and chemicals that the side to move knows of.
class OwnKnowledgeOnly {
public:
    explicit OwnKnowledgeOnly(ParameterLayer& layer) : battle(layer) { battle.featuresKnownToAll = false; }
    OwnKnowledgeOnly(const OwnKnowledgeOnly&) = delete;
    OwnKnowledgeOnly& operator=(const OwnKnowledgeOnly&) = delete;
    // Sets the flag to true and not to its earlier value, so two of these must not overlap: the
    // end of the inner one would lift the limit for the outer one.
    ~OwnKnowledgeOnly() { battle.featuresKnownToAll = true; }

private:
    ParameterLayer& battle;
};

}  // namespace

Path MovementPathLayer::findPath(HexCoord start, HexCoord target, Selection positions, PathMode mode, Hazards hazards) {
    return groupPath(start, target, positions, mode, hazards, Search::Direct);
}

Path MovementPathLayer::findPathBounded(HexCoord start, HexCoord target, Selection positions, PathMode mode,
                                        Hazards hazards) {
    return groupPath(start, target, positions, mode, hazards, Search::Bounded);
}

Path MovementPathLayer::findPathForClass(HexCoord start, HexCoord target, const OobUnit& kind) {
    return classPath(start, target, kind, Search::Direct);
}

Path MovementPathLayer::findPathForClassBounded(HexCoord start, HexCoord target, const OobUnit& kind) {
    return classPath(start, target, kind, Search::Bounded);
}

PathTree MovementPathLayer::reachableHexes(HexCoord start, Selection positions) {
    if (positions.empty() || !isValidSelection(start, positions)) return {};

    const HexUnit& leader = selectedUnits(start, positions).front();
    // The first selected unit sets the budget for all. An allowance of 10 with 4 used and 2 set
    // aside leaves 4.
    const int movementLeft = movementAllowance(leader) - leader.movementUsed - movementSetAside(leader);
    const Mover mover = groupMover(start, positions, PathMode::AsIs, Hazards::Risk);

    const OwnKnowledgeOnly knowledge(*this);
    PathTree reachable = floodFrom(start, map.size(), movementLeft,
                                   [&](HexCoord from, HexCoord to) { return floodStepCost(mover, from, to); });
    // A unit that is owed its first step may take it beyond its budget, so the neighbours that the
    // flood left out for their price are added below.
    if (!isOwedFirstStep(leader)) return reachable;

    for (auto [direction, next] : map.neighbors(start)) {
        if (std::ranges::find(reachable, next, &PathNode::hex) != reachable.end()) continue;
        // Parent 0 is the start. A permitted step that the flood left out costs more than the
        // budget, so these nodes come after all cheaper ones.
        if (const int cost = floodStepCost(mover, start, next); cost != 0) reachable.push_back({next, cost, 0});
    }
    return reachable;
}

bool MovementPathLayer::pathFromReachable(PairList& route, const PathTree& reachable, HexCoord start, HexCoord target) {
    route.clear();
    const auto end = std::ranges::find(reachable, target, &PathNode::hex);
    if (end == reachable.end()) return false;

    const std::vector<HexCoord> hexes = hexesLeadingTo(reachable, static_cast<int>(end - reachable.begin()));
    // The branch begins at the root of the tree, so it is cut to begin at `start`. With a branch
    // A, B, C and B as the start, the route is B, C. A start that is not on the branch leaves the
    // route empty, and the result is false.
    for (auto hex = std::ranges::find(hexes, start); hex != hexes.end(); ++hex) route.append(*hex);
    return !route.empty();
}

Path MovementPathLayer::groupPath(HexCoord start, HexCoord target, Selection positions, PathMode mode, Hazards hazards,
                                  Search search) {
    if (!isValidSelection(start, positions)) return noPath(start, target);
    return searchPath(groupMover(start, positions, mode, hazards), start, target, search);
}

Path MovementPathLayer::classPath(HexCoord start, HexCoord target, const OobUnit& kind, Search search) {
    if (!map.contains(start)) return noPath(start, target);
    const Mover mover{representativeUnit(start, kind.movementClass, kind.unitType), MovingGroup{}, Hazards::Risk};
    return searchPath(mover, start, target, search);
}

Path MovementPathLayer::searchPath(const Mover& mover, HexCoord start, HexCoord target, Search search) {
    const OwnKnowledgeOnly knowledge(*this);
    GreedySearch walk(map.size(), start, target,
                      [&](HexCoord from, HexCoord to) { return greedyStepCost(mover, from, to, target); });
    // Both runs can be called only on an expiring object, hence the move; `walk` is used up
    // afterwards.
    if (search == Search::Direct) return std::move(walk).run();
    return std::move(walk).runBounded(mover.unit.has(Status::Broken) ? brokenStepLimit : stepLimit);
}

MovementPathLayer::Mover MovementPathLayer::groupMover(HexCoord start, Selection positions, PathMode mode,
                                                       Hazards hazards) {
    const MovingGroup group = movingGroup(start, positions);
    if (positions.empty()) return {representativeUnit(start, UnitClass::Foot, UnitType::Infantry), group, hazards};

    // A copy, so the mode set below counts for the plan and leaves the real unit as it is.
    HexUnit unit = selectedUnits(start, positions).front();
    // canMove refuses a rail unit outside Rail Mode, which would close every step of the route.
    if (unit.is(UnitClass::Rail)) unit.set(travelOrRailMode);
    if (mode == PathMode::Travel) unit.set(Status::TravelMode);
    return {std::move(unit), group, hazards};
}

HexUnit MovementPathLayer::representativeUnit(HexCoord start, UnitClass movementClass, UnitType type) {
    const HexUnit* top = topUnitAt(start);
    moverEntry.nationality = top != nullptr ? top->unit->nationality : typicalNation(clock.sideToMove);
    moverEntry.echelon = Echelon::Platoon;
    moverEntry.movementClass = movementClass;
    moverEntry.unitType = type;
    // Must not be 0, or canMove would refuse each step.
    moverEntry.speed = 10;

    HexUnit unit(moverEntry);
    unit.set(Status::TravelMode);
    unit.set(Status::RailMode, movementClass == UnitClass::Rail || (top != nullptr && top->has(Status::RailMode)));
    return unit;
}

int MovementPathLayer::greedyStepCost(const Mover& mover, HexCoord from, HexCoord to, HexCoord target) const {
    // The last step skips the stacking limit and the hazard factor, so a full or mined target can
    // still be reached. stepCost may forbid it for other reasons.
    if (to == target) return stepCost(mover.unit, from, to, mover.group);

    const int cost = checkStacking(mover.unit, from, to, mover.group);
    if (!isHazardous(mover.unit, to)) return cost;
    // A forbidden step has a cost of 0 and stays forbidden when multiplied.
    return mover.hazards == Hazards::Avoid ? 0 : hazardFactor(mover.unit.unit->nationality) * cost;
}

int MovementPathLayer::floodStepCost(const Mover& mover, HexCoord from, HexCoord to) const {
    // Closes a hex of the other side only if it shows its units; a hex that does not is priced
    // like any other.
    if (hexShowsUnits(to) && occupyingSide(to) != clock.sideToMove) return 0;
    return checkStacking(mover.unit, from, to, mover.group);
}

bool MovementPathLayer::isHazardous(const HexUnit& unit, HexCoord hex) const {
    // A unit that clears mines counts only chemicals as a danger.
    const HexFlags dangers = unit.has(Capability::MineClearing) ? HexFlag::Chemicals : anyMines | HexFlag::Chemicals;
    return testHexFlag(hex, dangers) && (isHexRevealed(hex) || sidePlaysUnderFog(clock.sideToMove));
}

}  // namespace dunmarch

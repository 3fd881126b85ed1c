// Which rule prices a step: rail, flight, a river crossing or the ground, and what is added to it.

#include "model/base/percent.h"
#include "model/battle/unit_queries.h"
#include "rules/unit_command_layer.h"

namespace dunmarch {
namespace {

// Shared by canMove, which stops such a unit altogether, and stepCost, which limits its
// directions.
constexpr const char* tiedToBridge = "Units building or maintaining bridge cannot move away from bridge";

constexpr int railCost = 1;

bool isOnItsFeet(const HexUnit& unit) {
    return unit.unit->isFootMobile() || unit.has(Status::OnFoot);
}

// Fording and entering water by boat both ask for this. Amphibious units ford without it.
bool isReadyToEmbark(const HexUnit& unit) {
    return isOnItsFeet(unit) && unit.isUnmoved() && !unit.isDisruptedOrBroken() && unit.has(Status::TravelMode);
}

}  // namespace

// Tests the room in the target hex, then leaves the price to stepCost; 0 means forbidden. A land
// hex held by the other side is not limited here either: validateMove refuses it for a real move,
// while a route may be planned through it.
int UnitCommandLayer::checkStacking(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const {
    // An empty land hex takes any group, however large.
    const bool isLimited = isWater(to) || (isOccupied(to) && occupyingSide(to) == unit.side());
    if (isLimited && exceedsStacking(to, group.count, group.stackingValue, unit.is(UnitClass::Naval))) {
        return forbidStep("Movement exceeds maximum stacking limitation");
    }
    return stepCost(unit, from, to, group);
}

// The first rule that applies sets the price. Rail and flight return early, so the charges for
// climbing, mines and enemy zones further down do not reach them.
int UnitCommandLayer::stepCost(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const {
    if (testHexFlag(to, HexFlag::Impassible)) return forbidStep("Cannot move into Impassible hex");
    if (!canMove(unit)) return 0;
    if (unit.has(Status::HasBridge)) {
        const HexDirection direction = HexDirection::between(from, to);
        // A unit with a bridge moves the way it faces or, from a water hex, straight back. Facing
        // Up, it may go Up, and from water also Down.
        const bool backsOffPontoon = isWater(from) && direction == unit.facing.opposite();
        if (direction != unit.facing && !backsOffPontoon) return forbidStep(tiedToBridge);
    }

    if (unit.has(Status::RailMode)) return railStepCost(from, to, group);
    if (unit.isFlyingHelicopter()) return helicopterCost;
    if (isRiverHexside(from, to) && !canUseBridge(unit, from, to)) return unbridgedRiverCost(unit, from, to);
    // Keeping the same distance is allowed: a step from 3 hexes away to 3 passes, one from 3 to 2
    // does not.
    if (unit.has(Status::Broken) && nearestSpottedEnemyDistance(to) < nearestSpottedEnemyDistance(from)) {
        return forbidStep("Broken units cannot move closer to enemy units");
    }

    int cost = canUseRoad(unit, from, to, group) ? roadStepCost(unit, from, to) : terrainStepCost(unit, from, to);
    // A forbidden step must leave here, or the additions below would turn its 0 into a price.
    if (cost == 0) return 0;
    // Going down is free of charge. A climb of 50 with a modifier of 10 adds 5.
    if (const int climb = map.elevation(to) - map.elevation(from); climb > 0) {
        cost += percentOf(climb, parameters.movementElevationModifier);
    }
    if (testHexFlag(to, anyMines) && unit.has(Capability::MineClearing) && isHexRevealed(to)) {
        cost += reserveAllowance(unit);
    }
    // Comes last, so that the multiplier covers the additions too: a ground cost of 3 with 1 for
    // the climb and a multiplier of 2 makes 8.
    return zocCostMultiplier(unit, from, to, group, cost);
}

// Asks about the unit alone, whatever the direction of the step. stepCost turns a refusal into a
// cost of 0.
bool UnitCommandLayer::canMove(const HexUnit& unit) const {
    if (unit.unit->speed == 0) return refuse("Unit is not capable of movement");
    if (unit.is(UnitClass::Rail) && !unit.has(Status::RailMode)) return refuse("Unit must be in Rail Mode to move");
    if (!unit.isInTravelOrRailMode()) {
        if (unit.is(UnitClass::Helicopter) && !movesOnFoot(unit)) {
            return refuse("Helicopters must be in Travel Mode to move");
        }
        if (unit.unit->isTowedGun()) return refuse("Unit must be in Travel Mode to move");
    }
    if (unit.has(Status::Fixed)) return refuse("Fixed unit cannot move");
    if (unit.has(Status::BridgeOps)) return refuse(tiedToBridge);
    return true;
}

int UnitCommandLayer::zocCostMultiplier(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group,
                                        int cost) const {
    if (group.stackingValue == 0) return cost;
    const Side side = unit.side();
    if (side == noSide || occupyingSide(to) == otherSide(side)) return cost;
    // Counts zones of spotted enemies, whereas validateMove asks inEnemyZoc, so a step that has a
    // price here can still be refused when it is made.
    if (!inSpottedEnemyZoc(from, side) || !inSpottedEnemyZoc(to, side)) return cost;

    const bool flies = unit.isFlyingHelicopter();
    if (hasRule(Rule::LockingZonesOfControl) && !flies) return forbidStep(cannotMoveZocToZoc);
    if (parameters.zocMovementMultiplier != 0) return parameters.zocMovementMultiplier * cost;
    // Reached when the multiplier is 0, which would otherwise make the step look forbidden.
    // Flying, or joining friends in the hex, takes the whole allowance; any other step is refused.
    return flies || occupyingSide(to) == side ? wholeAllowance(unit) : forbidStep(cannotMoveZocToZoc);
}

int UnitCommandLayer::wholeAllowance(const HexUnit& unit) const {
    const int allowance = movementAllowance(unit);
    // An allowance of 0 cannot serve as a price, as 0 means forbidden, so it becomes a refusal
    // with its reason.
    return allowance != 0 ? allowance : forbidStep(allowanceExceeded);
}

// --- Rail lines and roads

int UnitCommandLayer::railStepCost(HexCoord from, HexCoord to, MovingGroup group) const {
    if (!railBetween(from, to)) return forbidStep("Valid rail line does not exist in selected direction");
    // Damage counts both in the target hex and on the hexside that is crossed.
    if (testHexFlag(to, HexFlag::RailDamaged) || damagedBridgeMasks[from].has(HexDirection::between(from, to))) {
        return forbidStep("Rail line has been damaged");
    }
    // Rails share the capacity of roads, but a lack of room forbids the step, while on a road it
    // only loses the road price.
    if (!fitsOnRoad(group, hexStackingValue(to)))
        return forbidStep("Stacking in destination hex exceeds rail capacity");
    return railCost;
}

bool UnitCommandLayer::fitsOnRoad(MovingGroup group, int stackingThere) const {
    // One unit entering an empty hex fits even if it exceeds the limit by itself. Otherwise, with
    // a limit of 6 and 4 already there, a group of 2 fits and one of 3 does not.
    const bool isAlone = group.count <= 1 && stackingThere == 0;
    return isAlone || group.stackingValue == 0 || stackingThere + group.stackingValue <= parameters.roadStacking;
}

// False does not forbid the step; stepCost then charges for the terrain.
bool UnitCommandLayer::canUseRoad(const HexUnit& unit, HexCoord from, HexCoord to, MovingGroup group) const {
    if (!unit.has(Status::TravelMode) || !(roadConnects(from, to) || hasPontoonBetween(from, to))) return false;
    if (testHexFlag(to, HexFlag::BridgeDamaged | HexFlag::Impassible)) return false;
    if (effectiveTerrain(to) == Terrain::Impassible) return false;
    // A road over a stream helps only a unit that the crossing there can carry.
    if (hasFeature(from, HexDirection::between(from, to), HexsideFeature::Stream) && canCrossRiverAt(from, to) &&
        !canUseBridge(unit, from, to)) {
        return false;
    }
    // Enemy units take up no room on the road, so a route through their hex can still get the road
    // price.
    const bool enemyThere = occupyingSide(to) == otherSide(unit.side());
    return fitsOnRoad(group, enemyThere ? 0 : hexStackingValue(to, BridgeUnits::Excluded));
}

// --- Rivers and open water

bool UnitCommandLayer::hasPontoonBetween(HexCoord a, HexCoord b) const {
    // The bridge may lead into the water from either hex, so both directions are asked.
    return engineerBridgeIntoWater(a, b) || engineerBridgeIntoWater(b, a);
}

bool UnitCommandLayer::canUseBridge(const HexUnit& unit, HexCoord from, HexCoord to) const {
    if (!unit.isInTravelOrRailMode()) return false;
    // Comes before the test for damage, so an engineers' bridge serves even where the bridge on
    // the map is damaged.
    if (engineerBridgeBetween(from, to)) return true;

    const HexDirection direction = HexDirection::between(from, to);
    const auto has = [&](HexsideFeature crossing) { return hasFeature(from, direction, crossing); };
    if (damagedBridgeMasks[from].has(direction)) return false;
    // The lightest bridge on the hexside decides: where there is a light one, the heavier kinds
    // are not looked at.
    if (has(HexsideFeature::LightBridge)) return unit.unit->isFootClass() || unit.has(Status::OnFoot);
    if (has(HexsideFeature::MediumBridge)) return unit.unit->isUnarmoredClass() || unit.has(Status::OnFoot);
    return has(HexsideFeature::HeavyBridge) || has(HexsideFeature::Ford);
}

int UnitCommandLayer::unbridgedRiverCost(const HexUnit& unit, HexCoord from, HexCoord to) const {
    // Fording takes the whole allowance, so a unit with an allowance of 8 pays 8. An allowance of
    // 0 falls through to the refusals below.
    if (canFordRiver(unit, from, to) && movementAllowance(unit) != 0) return movementAllowance(unit);
    if (!canCrossRiverAt(from, to)) return forbidStep("Unit cannot cross river hexside");
    return forbidStep(unit.has(Status::TravelMode) ? "Bridge cannot support unit"
                                                   : "Unit must be in Travel Mode to use bridge");
}

bool UnitCommandLayer::canFordRiver(const HexUnit& unit, HexCoord from, HexCoord to) const {
    // A unit that cannot enter the terrain on the far side cannot ford to it.
    if (terrainCost(unit, to) == 0) return false;
    if (unit.has(Capability::Amphibious)) return true;
    if (!isReadyToEmbark(unit)) return false;
    if (unit.is(UnitType::Engineer) && !unit.unit->isBridgeLayer()) return true;
    // A ready engineer on either bank is enough to help the others across.
    return hasReadyEngineer(from, unit.side()) || hasReadyEngineer(to, unit.side());
}

bool UnitCommandLayer::canEnterWater(const HexUnit& unit, HexCoord water) const {
    // False as well for a unit that has its own movement cost for water, since it needs no boats
    // or engineers to enter.
    const bool swims = parameters.terrainMovementCost[Terrain::Water][unit.unit->movementClass] != 0;
    if (swims || !isReadyToEmbark(unit)) return false;
    return (unit.is(UnitType::Engineer) && unit.has(Status::HasBoats)) ||
           hexOrNeighbourHasReadyEngineer(water, unit.side());
}

}  // namespace dunmarch

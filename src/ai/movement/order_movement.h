#pragma once

#include "ai/movement/line_layout.h"
#include "ai/movement/unit_mover.h"

namespace dunmarch {

/// Finds the next action for one standing order. Its units first advance in waves, then those near the enemy or the
/// front line attack or defend, and last come the odd jobs of its area.
class OrderMovement {
public:
    OrderMovement(AiAnalysisLayer& playedBattle, AiOrder& workedOrder, MovementProgress& phaseProgress)
        : battle(playedBattle), order(workedOrder), progress(phaseProgress), mover(battle, &order, progress) {}

    /// None when the order can do nothing more.
    Attempt orderStep();

private:
    using UnitAction = Attempt (OrderMovement::*)(UnitPlace);

    // --- What all stages use (order_movement.cpp)

    HexUnit& unitAt(UnitPlace place) const { return mover.unitAt(place); }
    bool belongsToOrder(const HexUnit& unit) const { return order.organization->isInCommandGroupOf(*unit.unit); }
    int enemyDistance(HexCoord hex) const { return battle.enemyDistance[hex]; }
    Attempt moveToTarget(UnitPlace place) { return mover.moveTowardHex(place, order.target); }
    bool isExitTarget() const { return order.hasTarget() && battle.isExitObjective(order.target); }
    /// Nothing when there is no destination.
    Attempt moveTo(UnitPlace place, std::optional<HexCoord> destination);
    /// The first of the actions that the unit can take.
    Attempt firstOf(UnitPlace place, std::initializer_list<UnitAction> actions);
    /// The action of the first unit of the hex, from the top, that can take it.
    Attempt byAnyUnit(HexCoord hex, UnitAction action);
    Attempt byAnyUnitOfOrder(HexCoord hex, UnitAction action);

    bool withinReach(const HexUnit& unit, HexCoord hex) const;
    bool nearFrontLine(HexCoord hex) const;
    bool eligibleForAdvance(const HexUnit& unit, HexCoord hex) const;
    bool eligibleForDeployment(const HexUnit& unit, HexCoord hex) const;
    bool holdsObjective(HexCoord hex) const;

    // --- The advance (order_movement.cpp)

    Attempt advance();
    std::optional<UnitPlace> pickAdvancingUnit(HexCoord goal) const;
    HexCoord goalFor(UnitPlace place, HexCoord lastGoal) const;

    // --- Attack and defence (deployment.cpp)

    Attempt deploy();
    void clearOrderMarks();
    Posture decidePosture() const;
    Side nearestOccupiedSide(HexCoord centre) const;
    Attempt deployUnit(UnitPlace place);
    Attempt attackUnit(UnitPlace place);
    Attempt defendUnit(UnitPlace place);
    Attempt artilleryAttack(UnitPlace place);
    Attempt maneuverAttack(UnitPlace place);
    Attempt supportAttack(UnitPlace place);
    Attempt supportDefence(UnitPlace place);
    HexCoord chooseAttackHex(HexCoord from) const;
    bool attackHexOpen(HexCoord hex) const;

    // --- The front line (line_deployment.cpp)

    enum class Parts { Combined, Separately };
    void buildFrontLine();
    int countHexLineUnits(HexCoord hex, Parts parts = Parts::Combined) const;
    int countLineUnits(Parts parts) const;
    bool countsForLine(const HexUnit& unit) const;
    MovementClasses lineClasses() const;
    bool findOpenSlot();
    bool isFrontLineHexTaken(HexCoord hex) const;
    Attempt manFrontLine(UnitPlace place);
    bool breakDown(UnitPlace place);

    // --- Moves for a kind of unit or a plight (unit_tactics.cpp). Each tests for itself whether it applies.

    Attempt retreat(UnitPlace place, int reach);
    Attempt holdNearbyObjective(UnitPlace place);
    Attempt returnToHq(UnitPlace place);
    Attempt moveOnFoot(UnitPlace place);
    Attempt moveToExit(UnitPlace place);
    Attempt leaveBeach(UnitPlace place);
    Attempt holdUnlessOnBeach(UnitPlace place);
    Attempt reconMove(UnitPlace place);
    Attempt hqMove(UnitPlace place);
    Attempt hqShiftUnseen(UnitPlace place);
    Attempt hqFollow(UnitPlace place);
    Attempt bringGunsForward(UnitPlace place);
    Attempt antiTankScreen(UnitPlace place);
    bool screenHexOpen(HexCoord hex, HexCoord from) const;
    Attempt helicopterStrikeMove(UnitPlace place);
    Attempt mineFieldMove(UnitPlace place);
    Attempt damageRailMove(UnitPlace place);

    // --- Engineers (order_engineering.cpp)

    Attempt bridgeUnitToTarget(UnitPlace place);
    Attempt bridgeUnitAdvance(UnitPlace place);
    Attempt startBridgeHere(UnitPlace place);
    Attempt engineerDamageMove(UnitPlace place);
    Attempt engineerCrossingAtTarget();
    bool orderBridgingUnderWay() const;

    // --- The odd jobs (area_actions.cpp, transport_moves.cpp)

    Attempt areaActions(HexCoord hex);
    Attempt combineLikeUnits(UnitPlace place);
    Attempt supplyUnitMove(UnitPlace place);
    Attempt breakOut(HexCoord hex);
    Attempt fillEmptyHex(HexCoord hex);
    Attempt resetModesInContact(UnitPlace place);
    Attempt landOnObjective(UnitPlace place);
    Attempt helicopterTakeOff(UnitPlace place);
    Attempt landOrTakeOff(UnitPlace place);
    Attempt navalMove(UnitPlace place);
    Attempt landFromWater(UnitPlace place);
    Attempt railMove(UnitPlace place);
    std::optional<HexCoord> railDestination(UnitPlace place, int wantedDistance);

    AiAnalysisLayer& battle;
    AiOrder& order;
    MovementProgress& progress;
    UnitMover mover;
};

}  // namespace dunmarch

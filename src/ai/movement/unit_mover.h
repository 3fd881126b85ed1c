#pragma once

#include "ai/ai_analysis_layer.h"
#include "ai/movement/move_action.h"
#include "ai/movement/movement_progress.h"

namespace dunmarch {

/// Whether a unit that stays where it is may start digging in.
enum class Digging { No, Allowed };

/// A helicopter that fights from the air, and so stays in Travel Mode.
inline bool isNonInfantryHelicopter(const HexUnit& unit) {
    return unit.is(UnitClass::Helicopter) && !unit.unit->countsMen();
}

inline bool isAntiTankGun(const HexUnit& unit) {
    return unit.is(UnitType::AntiTank, UnitType::HeavyAntiAircraft);
}

/// By the terrain alone, without a road.
inline bool classCanEnter(const ParameterLayer& battle, UnitClass movementClass, HexCoord hex) {
    return movementClass != UnitClass::None &&
           battle.parameters.terrainMovementCost[battle.effectiveTerrain(hex)][movementClass] != 0;
}

/// Takes one unit along a route, step by step with a player's commands, until a step is unwise or refused, or the
/// enemy reacts. An attempt that fails may still have changed the unit's mode.
class UnitMover {
public:
    /// The order is the one that is being worked, or null.
    UnitMover(AiAnalysisLayer& movedBattle, const AiOrder* currentOrder, MovementProgress& phaseProgress)
        : battle(movedBattle), order(currentOrder), progress(phaseProgress) {}

    HexUnit& unitAt(UnitPlace place) const { return *battle.stackAt(place.hex).unitAt(place.position); }

    /// In Travel Mode, stopping short of the enemy. Leaves in `goal` the hex that the next unit should make for.
    Attempt marchToward(UnitPlace start, HexCoord& goal);
    /// Ready to fight, and right up to the enemy.
    Attempt moveTowardHex(UnitPlace start, HexCoord target);
    /// The unit stays: it leaves Travel or Rail Mode, or starts or stops digging in.
    Attempt holdOrDigIn(UnitPlace place, Digging digging = Digging::No);

    /// Tests for all that may befall units in the last hex of their route. True when something does.
    bool entryEvents(const MoveAction& move);

private:
    // The unit of a move that is under way stands in the last hex of its route.
    HexUnit& unitOf(const MoveAction& move) const { return unitAt({move.lastHex(), move.positions.front()}); }
    bool changeTravelMode(const MoveAction& move) { return battle.changeTravelMode(move.lastHex(), move.positions); }
    bool changeRailMode(const MoveAction& move) { return battle.changeRailMode(move.lastHex(), move.positions); }

    // --- Both kinds of move (unit_mover.cpp)

    /// The hexes after the start.
    std::optional<std::vector<HexCoord>> findRoute(UnitPlace start, HexCoord target);
    bool stepTo(MoveAction& move, HexCoord next);
    bool removeAtExit(MoveAction& move);
    bool digInChance(HexCoord hex) const;

    // --- Marching (march.cpp)

    bool prepareToMarch(const MoveAction& move);
    int standOffDistance(const HexUnit& unit) const;
    bool stopsBeforeEnemy(const MoveAction& move, HexCoord next) const;
    bool roadStackingExceeded(HexCoord hex) const;

    // --- Moving near the enemy (tactical_move.cpp)

    struct Walk {
        bool changedMode = false;
        bool wasInterrupted = false;
    };
    Walk walk(MoveAction& move, const std::vector<HexCoord>& route, bool isVehicle);
    bool mayLeaveHex(HexCoord hex, bool isVehicle) const;
    bool firstStepAllowed(UnitPlace start, HexCoord next) const;
    bool prepareToFight(const MoveAction& move);
    bool stepModeChanges(const MoveAction& move, HexCoord next);
    bool stepAllowed(const MoveAction& move, HexCoord next) const;
    bool mayCloseWithEnemy(const HexUnit& unit, HexCoord from, HexCoord to) const;
    void afterArrival(const MoveAction& move);

    AiAnalysisLayer& battle;
    const AiOrder* order;
    MovementProgress& progress;
};

}  // namespace dunmarch

#pragma once

#include <optional>
#include <vector>

#include "rules/logistics_layer.h"
#include "rules/turn/phase_start_events.h"

namespace dunmarch {

/// The way from the end of one phase to the start of the next, and all that the rules do by themselves on it.
class TurnStartLayer : public LogisticsLayer {
public:
    // --- Phases (turn/turn_start_layer.cpp)

    /// Adds "Dawn", "Day", "Dusk" or "Night".
    HeapString statusCaption() const override;
    void reset();
    bool readState(std::istream& in, bool upgrade);
    /// Loads the scenario and starts its first phase. After a failure the report is as it was.
    bool startScenario(std::istream& in, HeapString& report, OptionalRules rules);

    /// Moves the clock on; `startNextPhase` must follow. False when the battle is over.
    bool endPhase();
    /// Returns the report for the side to move, and adds what happened to `events`.
    HeapString startNextPhase(PhaseStartEvents& events);

    // --- Victory (turn/victory.cpp). Points are those of the first side.

    /// For the objectives that it holds and the units that it has exited, less those that the enemy has exited.
    int objectivePoints() const;
    /// The objective points, plus the enemy's losses, less its own: what `victoryThresholds` measure.
    int victoryMargin() const;
    /// Nuclear Scenario Termination ends the battle with this phase.
    bool isDecisiveResult() const;

    // --- Deception units (turn/deception_units.cpp)
    // The unit is a record of the stack at `from`; with `redeploy`, of the deception stack there.

    /// The Movement phase of a midnight turn, which is also the time for corps attachments.
    bool canRedeployDeception() const { return isMidnightTurn() && clock.phase == Phase::Movement; }
    bool sideHasDeceptionUnit() const;
    /// Checks and acts; returns the refusal, or an empty text.
    HeapString deployDeceptionUnit(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy);
    bool moveDeceptionUnit(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy);
    /// Leaves the reason for a refusal in `turnStartMessage`.
    bool canDeployDeception(const HexUnit& unit, HexCoord from, HexCoord to, bool redeploy) const;
    const UnitStack& deceptionStackAt(HexCoord hex) const { return deceptionStacks[hex]; }

    mutable const char* turnStartMessage = "";

    // --- Finding units (turn/unit_finding.cpp)

    /// The middle of the hexes that show units of the organization, or `noHex`. Without one, the middle of all that
    /// are shown, or a free hex beside it.
    HexCoord centreOfOwnUnits(const OobEntry* organization) const;
    /// Null when the hex does not hold it.
    HexUnit* findUnitById(HexCoord hex, int id);
    const HexUnit* findUnitById(HexCoord hex, int id) const;
    /// The next unit of the side to move that can act in this phase; none at the end of the map, after which the search
    /// starts over. In the Movement phase that is one that can fire or, with `moversOnly`, one that has not moved. With
    /// `unitByUnit` the rest of the last stack comes first. In the Assault phase it cancels a pending assault.
    std::optional<UnitPlace> nextUnitHex(bool moversOnly, bool unitByUnit);

protected:
    // The steps of a turn start, all for the side to move. The texts are lines for its report.

    // turn/engineering.cpp
    HeapString completeBridgeOperations(PairList& changedHexes);
    HeapString improvePositions(PairList& changedHexes);
    HeapString clearHexes(PairList& changedHexes);
    HeapString layMines(PairList& changedHexes);
    // turn/recovery.cpp
    HeapString recoverUnits(PairList& changedHexes);
    HeapString restoreEliminatedHqs(PairList& changedHexes, EventPositions& restoredUnitPositions);
    HeapString regainTransport(PairList& changedHexes);
    // turn/air_upkeep.cpp
    void airUnitUpkeep();
    HeapString recoverAirUnitLosses(EventPositions& replenishedAirUnitPositions);
    // turn/deception_units.cpp
    HeapString checkDeceptionUnits(PairList& changedHexes);
    // turn/signals.cpp
    HeapString detectBySignals(PairList& changedHexes);

private:
    HeapString phaseNotices();
    HeapString supportNotices() const;
    HeapString runTurnStartSteps(PhaseStartEvents& events);

    bool unitBridgeOperation(HexUnit& unit, HexCoord hex, PairList& changedHexes);
    HeapString improveHexPosition(HexCoord hex);
    bool clearOneLevel(HexCoord hex);
    bool mineLayingSucceeds(HexCoord hex) const;

    /// Returns by how much fatigue was to change: negative for a recovery.
    int recoverFatigue(HexUnit& unit) const;
    /// One draw: from nothing to about twice the rate.
    static int drawFatigue(int rate);
    int fatigueRecoveryRate() const;
    int fatigueRecoveryAmount(const HexUnit& unit) const;
    bool inNightFatigueWindow() const;
    bool recoverLosses(HexUnit& unit) const;
    HeapString restoreHq(HexUnit hq, PairList& changedHexes);
    bool unitRegainsTransport(HexUnit& unit, HexCoord hex) const;

    void upkeepAirUnit(HexUnit& unit) const;
    void limitAirUnitsByVisibility();

    bool detectDeceptionUnit(HexCoord hex);
    bool recallDeceptionUnits(HexCoord hex);
    bool signalsDetectHq(HexCoord hex);
    bool jamHqs(HexCoord hex);

    void resetCursor();
    void advanceCursor();
    // These give the unit's position in the cursor's hex.
    std::optional<int> nextUnitForPhase(bool moversOnly);
    std::optional<int> nextAssaultUnit();
    std::optional<int> nextUnvisitedUnit(auto canAct);
    bool canFireFromCursor(const HexUnit& unit);

    /// Where `nextUnitHex` has got to, and the units there that it has dealt with.
    HexCoord cursorHex = noHex;
    std::vector<const OobUnit*> visitedUnits;
};

}  // namespace dunmarch

#pragma once

#include <iosfwd>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/base/format_text.h"
#include "model/base/percent.h"
#include "model/base/random.h"
#include "model/base/startup_settings.h"
#include "model/battle/game_clock.h"
#include "model/battle/hex_cells.h"
#include "model/battle/loss_tallies.h"
#include "model/battle/optional_rules.h"
#include "model/battle/reinforcements.h"
#include "model/battle/scenario_events.h"
#include "model/battle/unit_queries.h"
#include "model/battle/unit_stack_grid.h"
#include "model/map/hex_map.h"

namespace dunmarch {

/// Where a unit stands on the map.
struct UnitPlace {
    HexCoord hex;
    /// From 1 at the top of the stack.
    int position = 0;

    bool operator==(const UnitPlace&) const = default;
};

/// Where the units of a reinforcement group ended up. There are no positions when all were lost in the landing.
struct Placement {
    HexCoord hex;
    StackPositions positions;
};

/// What a side may put under which corps.
struct CorpsFormations {
    std::vector<OobEntry*> attachable;
    std::vector<Organization*> formations;
};

/// Strength totals by order-of-battle id.
struct StrengthById {
    /// All zero for an id without a row.
    StrengthTotals operator[](int id) const { return rows.contains(id) ? rows.at(id) : StrengthTotals{}; }

    std::unordered_map<int, StrengthTotals> rows;
};

/// The root of `GameState`: the battle's data as a scenario or saved battle describes it, its text form, the stacks,
/// and the scenario's dated events.
///
/// `reset`, `loadScenario`, `readState` and `writeState` are chained: a higher layer with work of its own hides the
/// operation and calls the one below exactly once. Every `HexCoord` argument must be on the map.
class ScenarioLayer {
public:
    static constexpr int latestVersion = 12;

    ScenarioLayer();
    ScenarioLayer(const ScenarioLayer&) = delete;
    ScenarioLayer& operator=(const ScenarioLayer&) = delete;
    virtual ~ScenarioLayer() = default;

    virtual HeapString statusCaption() const;
    /// The hex has units that the player may see in full.
    virtual bool hexShowsUnits(HexCoord hex) const { return isOccupied(hex); }
    /// The side's units are shown to the other side only where that has spotted them.
    virtual bool sidePlaysUnderFog(Side /*side*/) const { return false; }
    /// Reads the files that the battle names, then sizes and clears every grid. An empty name keeps that data as it is.
    /// A layer with grids of its own calls its base first and then sizes them to `map`, also after a failure.
    virtual bool reloadDataFiles();

    // --- Starting, saving and loading (scenario/scenario_layer.cpp, scenario/battle_state_*.cpp)

    /// Empties the battle but keeps the map, the order of battle and the file names.
    void reset();
    /// Reads a scenario and plays it under the given rules, whichever it was saved with.
    bool loadScenario(std::istream& in, OptionalRules rules);
    /// Stops right after the closing 0, where a higher layer's own data begins. Without `upgrade` the battle keeps the
    /// text's `version`, and reads the messages of a recording of that age.
    bool readState(std::istream& in, bool upgrade);
    /// Writes nothing, and fails, while a unit stands in two places: the reader would keep only one of them.
    bool writeState(std::ostream& out) const;
    /// The first unit met that stands in two places, whole or as a part of a combined unit; null in a sound battle.
    const OobUnit* unitStandingTwice() const;

    void setGameFlags(OptionalRules rules) { optionalRules = rules; }
    /// True when any of the given rules is in force.
    bool hasRule(OptionalRules rules) const { return optionalRules.has(rules); }
    /// Turns have four phases.
    bool isPhased() const { return hasRule(Rule::ManualDefensiveFire); }

    // --- Pieces of the battle, for messages (scenario/hex_state.cpp, scenario/losses.cpp)

    /// All that the battle keeps about one hex, without a line end.
    void writeHexState(std::ostream& out, HexCoord hex) const;
    /// Replaces the hex's state; what each side has spotted, only when `takeSpotting` is set. The stream shows failure.
    std::istream& readHexState(std::istream& in, HexCoord hex, bool takeSpotting);
    using UnitSet = std::unordered_set<const OobUnit*>;
    /// The units of the hex, whole and as parts of combined units.
    UnitSet unitsAt(HexCoord hex) const;
    /// After a hex record from elsewhere: every unit that the hex's stack names, whole or as a part of a combined
    /// unit, stands there alone. A unit that stands in another hex is taken from it, and from a combined unit only the
    /// part; a unit that the stack names twice keeps its first place. Returns the other hexes that lost units.
    /// The map is searched only for units that are not in `standNowhereElse`: those known to stand in no other hex,
    /// such as the units that stood in this hex before its record.
    std::vector<HexCoord> gatherUnitsInto(HexCoord hex, const UnitSet& standNowhereElse = {});
    /// One of the hex records of a message from another player: `readHexState`, then `gatherUnitsInto`. `lifted`
    /// starts empty for each message and keeps the units that its records took off the map, which then stand nowhere.
    std::vector<HexCoord> receiveHexState(std::istream& in, HexCoord hex, bool takeSpotting, UnitSet& lifted);
    /// The losses and the special ammunition.
    void writeLossTables(std::ostream& out) const;
    void readLossTables(std::istream& in);
    /// The losses with their points scaled to victory points.
    LossTallies lossPointTables() const;

    // --- Hexes

    UnitStack& stackAt(HexCoord hex) { return stacks[hex]; }
    const UnitStack& stackAt(HexCoord hex) const { return stacks[hex]; }
    /// `for (HexUnit& unit : selectedUnits(hex, positions))`; see `UnitStack::select`.
    SelectedUnits selectedUnits(HexCoord hex, Selection positions) { return stacks[hex].select(positions); }
    ConstSelectedUnits selectedUnits(HexCoord hex, Selection positions) const { return stacks[hex].select(positions); }
    /// The hex is on the map, and each position names a different unit in it. Takes any hex.
    bool isValidSelection(HexCoord hex, Selection positions) const {
        return map.contains(hex) && stacks[hex].holds(positions);
    }

    /// The hexes with units, in the order of a sweep by columns. The loop may change stacks.
    OccupiedHexes occupiedHexes() const { return stacks.occupiedHexes(); }
    OccupiedHexes occupiedHexes(HexRect area) const { return stacks.occupiedHexes(area); }
    bool isOccupied(HexCoord hex) const { return stacks.isOccupied(hex); }

    // These go by the top unit, and give null, `noSide` and `None` for an empty hex.
    HexUnit* topUnitAt(HexCoord hex) { return isOccupied(hex) ? &stacks[hex].top() : nullptr; }
    const HexUnit* topUnitAt(HexCoord hex) const { return isOccupied(hex) ? &stacks[hex].top() : nullptr; }
    Side occupyingSide(HexCoord hex) const { return isOccupied(hex) ? stacks[hex].top().side() : noSide; }
    Nationality hexNationality(HexCoord hex) const {
        return isOccupied(hex) ? stacks[hex].top().unit->nationality : Nationality::None;
    }

    /// What the occupants' enemy sees of the hex; `NotSeen` for an empty hex.
    SpotState isSpottedByEnemy(HexCoord hex) const {
        return isOccupied(hex) ? spotted[otherSide(occupyingSide(hex))][hex] : SpotState::NotSeen;
    }
    bool hexShowsUnidentifiedUnits(HexCoord hex) const { return isSpottedByEnemy(hex) == SpotState::Unidentified; }
    bool hexShowsAnyUnits(HexCoord hex) const { return hexShowsUnits(hex) || hexShowsUnidentifiedUnits(hex); }
    /// May what is in the hex be shown under fog of war?
    bool isHexRevealed(HexCoord hex) const;

    /// True when any of the given flags is set.
    bool testHexFlag(HexCoord hex, HexFlags flags) const { return hexFlags[hex].has(flags); }
    void setHexFlag(HexCoord hex, HexFlags flags) { hexFlags[hex].set(flags); }
    void clearHexFlag(HexCoord hex, HexFlags flags) { hexFlags[hex].clear(flags); }
    /// Clears `HexFlag::Changed` everywhere, and adds those hexes to the list unless it holds them.
    void collectChangedHexes(PairList& changedHexes);

    // Terrain and hexsides as the current ground condition makes them.
    Terrain effectiveTerrain(HexCoord hex) const { return map.effectiveTerrain(hex, groundCondition); }
    bool isWater(HexCoord hex) const { return effectiveTerrain(hex) == Terrain::Water; }
    DirectionSet effectiveFeatureMask(HexCoord hex, HexsideFeature feature) const {
        return map.effectiveFeatureMask(hex, feature, groundCondition);
    }
    bool hasFeature(HexCoord hex, HexDirection side, HexsideFeature feature) const {
        return effectiveFeatureMask(hex, feature).has(side);
    }
    /// Sets which of the hex's sides have a damaged bridge, and makes its neighbours agree.
    void setHexsideMask(HexCoord hex, DirectionSet damagedSides);

    int sideHexCounter(HexCoord hex, Side side) const { return sideHexCounters[side == 0 ? 0 : 1][hex]; }
    void setSideHexCounter(HexCoord hex, Side side, int value) { sideHexCounters[side == 0 ? 0 : 1][hex] = value; }
    bool hasDeceptionUnitOf(HexCoord hex, Side side) const {
        return deceptionStacks[hex].any([side](const HexUnit& unit) { return unit.side() == side; });
    }

    /// None when the unit is not on the map, or is attached to another.
    std::optional<UnitPlace> findUnitHex(const OobEntry& unit) const;
    /// The strength on the map, in the air and still to arrive, of every entry whose id is from 0 to below `nextId`.
    StrengthById tallyStrength() const;

    // --- Stacks (scenario/stack_operations.cpp, scenario/losses.cpp). These check no rule: the commands do.

    /// Puts the units on top of the destination, and returns their positions there: 1, 2, ...
    StackPositions moveUnitsToHex(HexCoord from, HexCoord to, Selection positions);
    void reorderToTop(HexCoord hex, Selection positions);
    void reorderToBottom(HexCoord hex, Selection positions);
    void turnUnitsClockwise(HexCoord hex, Selection positions);
    void turnUnitsCounterclockwise(HexCoord hex, Selection positions);
    /// To the free edges of the hex nearest to each unit's front, or its rear.
    void moveUnitsForward(HexCoord hex, Selection positions);
    void moveUnitsBackward(HexCoord hex, Selection positions);
    /// Finds an edge for a unit that is about to join the hex.
    void assignEdgePosition(HexUnit& unit, HexCoord hex) const;
    /// Splits one unit off each when all the selected are combined units; otherwise combines them into the first.
    void combineOrSplitUnits(HexCoord hex, Selection positions);

    /// To `exitedUnits`, scoring when the hex is an exit of their side.
    void exitUnitsFromMap(HexCoord hex, Selection positions);
    /// Destroys the records and tallies nothing. A fortification that is left empty is reduced.
    void removeStackUnits(HexCoord hex, Selection positions);
    /// Moves a unit of the hex to `eliminatedUnits`; the reference is void afterwards.
    void eliminateUnit(HexCoord hex, const HexUnit& unit);
    /// Tallies every unit as lost, without listing it as eliminated.
    void destroyStack(HexCoord hex);
    /// Takes strength off and tallies it. True when none is left: the caller then removes the unit.
    bool applyStepLosses(HexUnit& unit, int steps);

    /// Gives an objective to the ground units that stand on it.
    void updateObjectiveOwner(HexCoord hex);
    /// Exchanges the hex's stack and objective owner with saved ones, for undo.
    void swapHexContents(HexCoord hex, UnitStack& savedStack, Nationality& savedOwner);

    // --- Placing arrivals (scenario/arrival_placement.cpp)

    /// The groups that wait to be placed; by default those of the side to move.
    SList<ReinforcementGroup>& placementList(Side side = noSide) { return placementLists[sideOrMover(side)]; }
    const SList<ReinforcementGroup>& placementList(Side side = noSide) const {
        return placementLists[sideOrMover(side)];
    }
    bool hasPendingPlacements() const { return clock.phase == Phase::Movement && !placementList().empty(); }

    /// Takes the units out of the group and onto the map; of a group that drifts, only the first.
    Placement placeReinforcementGroup(ReinforcementGroup& group);
    /// Gives a copy of the unit a free edge and puts it at the bottom of the stack.
    HexUnit& createUnitAt(HexUnit unit, HexCoord hex);
    /// One draw: the fatigue that these losses cause.
    int lossFatigue(const HexUnit& unit, int losses) const;

    // --- Phases and turns (scenario/turn_advance.cpp)

    /// False when no side has both forces and something to fight for.
    bool battleCanContinue() const;
    /// False, and no change, when the battle is over.
    bool advancePhase(int turnHours, bool phased);
    /// At the start of a Movement phase: weather, supply changes and the dated events. Adds to `events`.
    HeapString turnStartReport(bool isMidnight, TurnStartEvents& events);
    /// For a record of `supplyVariations`; one that takes effect only once is destroyed.
    void applySupplyVariation(const SupplyVariation& variation);
    void clearUnitStateBits(StatusFlags bits);
    void clearUnitStateBitsAt(HexCoord hex, StatusFlags bits);
    /// Zeroes `turnHexCounters` and `firePoints`.
    void clearTurnGrids();

    // --- Arrivals, releases and withdrawals (scenario/unit_events.cpp). The texts are lines for the turn's report.

    HeapString arriveReinforcements(EventPositions& arrivals);
    /// For a record of `scheduledReinforcements`, which is destroyed.
    void moveGroupToArrived(const ScheduledReinforcement& reinforcement);
    HeapString releaseScheduledUnits(EventPositions& releases, PairList& changedHexes);
    HeapString releaseSpottedUnits(EventPositions& releases, PairList& changedHexes);
    HeapString releaseOnContact(const OobEntry& spottedUnit, EventPositions& releases, PairList& changedHexes);
    void releaseEntries(std::vector<const OobEntry*> entries, PairList& changedHexes);
    HeapString withdrawUnits(EventPositions& withdrawals, PairList& changedHexes);
    /// Takes the entry's units off the map, but for isolated ones. True when there were any.
    bool removeEntryUnits(const OobEntry& entry, PairList& changedHexes);
    /// Ending this phase would remove a single-use unit.
    bool singleUseUnitPresent() const;
    HeapString removeSingleUseUnits(PairList& changedHexes);

    // --- Air availability, corps, supply units and strategies (scenario/dated_events.cpp)

    void applyAirAvailabilityChanges();
    void setAirUnitAvailable(const OobUnit& unit, bool available);
    /// An organization with an HQ, of the size that acts as a corps in its nation.
    bool isCorpsFormation(const OobEntry& organization) const;
    CorpsFormations collectCorpsFormations(Side side) const;
    /// Without Explicit Supply, removes the supply units; without supply units, drops the rule. True when there were
    /// any.
    bool removeSupplyUnits();
    /// The first that the side to move must take now, or null.
    const StrategyDecision* dueStrategyDecision() const;
    /// Schedules the strategy, if one is given, and destroys the decision.
    void applyStrategy(const StrategyDecision& decision, const Strategy* strategy, EventPositions& arrivals);

    // --- The battle's data

    /// Of the battle-state format; it decides which items the messages of a recording carry.
    int version = latestVersion;
    HeapString title;
    HeapString mapFileName;
    HeapString oobFileName;
    HeapString parameterFileName;
    /// While it is set, `readState` fails when one of those names leaves the game folder. For texts from other people.
    bool confineDataFiles = false;

    HexMap map;
    OrderOfBattle orderOfBattle;
    GameClock clock;
    OptionalRules optionalRules;
    /// Moves first in every turn.
    Side firstSide = 0;
    /// The point margins of a major defeat, a minor defeat, a minor victory and a major victory.
    std::array<int, 4> victoryThresholds{};
    /// See `ParameterData::narrowLossRange`.
    int lossAdjustment = 0;
    LossTallies lossTallies;

    PerSide<int> supplyLevel{};
    PerSide<int> guidedMissileAmmo{};
    PerSide<int> chemicalAmmo{};
    PerSide<int> artilleryMineAmmo{};

    /// In hexes.
    int visibility = 0;
    int visibilityMin = 0;
    int visibilityMax = 0;
    /// -1 worsening, 0 steady, +1 improving.
    int visibilityTrend = 0;
    GroundCondition groundCondition = GroundCondition::Normal;
    GroundCondition groundConditionMin = GroundCondition::Normal;
    GroundCondition groundConditionMax = GroundCondition::Normal;

    UnitStackGrid stacks;
    /// Deception units that have been deployed.
    UnitStackGrid deceptionStacks;
    HexGrid<HexFlags> hexFlags;
    HexGrid<ObjectiveCell> objectives;
    /// `spotted[side][hex]` is what that side sees of the hex.
    PerSide<HexGrid<SpotState>> spotted;
    HexGrid<SideValueCell> supplyGrid;
    HexGrid<SideValueCell> airDefenceGrid;
    HexGrid<DirectionSet> damagedBridgeMasks;
    HexGrid<DirectionSet> antiTankDitchMasks;
    /// The progress of each side's bridge operations.
    PerSide<HexGrid<int>> sideHexCounters;
    /// The stacking value that has fired from the hex this turn.
    HexGrid<int> firePoints;
    /// The air strikes on the hex this turn.
    HexGrid<int> airStrikeCounts;
    /// Carried by files and messages; no rule uses it.
    HexGrid<int> turnHexCounters;

    SList<HexUnit> airUnits;
    SList<HexUnit> exitedUnits;
    SList<HexUnit> eliminatedUnits;
    SList<ScheduledReinforcement> scheduledReinforcements;
    /// Groups that have arrived and wait to be placed.
    PerSide<SList<ReinforcementGroup>> placementLists;
    SList<ReleaseEvent> releaseEvents;
    SList<WithdrawalEvent> withdrawalEvents;
    SList<AirAvailabilityChange> airAvailabilityChanges;
    SList<CorpsAttachment> corpsAttachments;
    SList<SupplyVariation> supplyVariations;
    SList<StrategyDecision> strategyDecisions;

    // What the scenario tells the computer opponent.
    SList<PendingOrgOrder> pendingOrgOrders;
    SList<AiBridgeEvent> aiBridgeEvents;
    PairList deceptionSites;

protected:
    Side sideOrMover(Side side) const { return side == noSide ? clock.sideToMove : side; }

private:
    void resizeGrids();
    void clearRecordLists();

    bool readHeader(std::istream& in);
    void writeHeader(std::ostream& out) const;
    void readLossTablesCore(std::istream& in);
    void writeLossTablesCore(std::ostream& out) const;

    void reduceFortificationIfEmpty(HexCoord hex);

    /// Returns how far the hex has drifted.
    int driftEntryHex(HexCoord& hex, int driftCount) const;
    // Both are true when the unit survives, and may change the hex.
    bool landingLosses(HexUnit& unit, HexCoord& hex, int driftDistance, PlacementFlags flags);
    bool displacedLanding(HexUnit& unit, HexCoord& hex, PlacementFlags flags);
    bool roughLandingTerrain(HexCoord hex, PlacementFlags flags) const;

    void resetTurnCounters();
    void updateVisibility();
    void updateGroundCondition();
    bool applyWeatherFile();
    void chooseGroundCondition(const PerGroundCondition<int>& percentages);
    HeapString applySupplyVariations(EventPositions& supplyChanges);
    /// The date has come, the side is to move, and then one draw succeeds.
    bool fallsDue(const GameDate& date, Side side, int percent) const {
        return date <= clock.date && side == clock.sideToMove && eventRollSucceeds(percent);
    }
    /// Moves the record to the arrived groups when it falls due.
    bool arriveIfDue(const ScheduledReinforcement& reinforcement, EventPositions& arrivals);
    /// Destroys the record, and returns its line of the report.
    HeapString takeRelease(const ReleaseEvent& release, EventPositions& releases);
    /// One draw against a record's chance.
    static bool eventRollSucceeds(int percent) { return randomUniform() < percent / 100.0; }
};

}  // namespace dunmarch

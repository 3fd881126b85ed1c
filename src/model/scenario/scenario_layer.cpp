/*
 * Sets up the state of a battle, loads it and answers questions about its units and hexes. The
 * grids take their size from the map, so they are reset whenever the map may have changed, and
 * records can be filled in only after that. Loading a scenario reads the state first, then puts
 * the player's rules and the date into effect. The queries walk the occupied hexes, and the
 * strength tally also takes in reinforcements and air units.
 */
#include "model/scenario_layer.h"

#include <algorithm>

#include "model/base/data_file.h"
#include "model/base/value_limits.h"

namespace dunmarch {
namespace {

/// The editor takes any number and keeps it; a battle cannot.
void limitUnitValues(const OrderOfBattle& orderOfBattle) {
    // Organizations carry none of these ratings and are passed over.
    for (OobEntry* entry : orderOfBattle.allEntries()) {
        OobUnit* unit = entry->asUnit();
        if (unit == nullptr) continue;
        unit->quality = std::clamp(unit->quality, Quality::X, Quality::A);
        limitValues(0, maxAmount, unit->strength);
        limitValues(0, maxRating, unit->hardAttack, unit->hardRange, unit->hardMinRange, unit->softAttack,
                    unit->softRange, unit->softMinRange, unit->aaAttack, unit->aaRange, unit->aaMinRange, unit->defense,
                    unit->assault, unit->speed);
    }
}

}  // namespace

ScenarioLayer::ScenarioLayer() {
    reset();
}

// The map and the order of battle stay loaded; only the state played on them starts afresh.
void ScenarioLayer::reset() {
    version = latestVersion;
    title.clear();
    clock.reset();
    optionalRules = {};
    firstSide = 0;
    victoryThresholds = {};
    lossAdjustment = 0;
    lossTallies = {};

    supplyLevel = {100, 100};
    guidedMissileAmmo = chemicalAmmo = artilleryMineAmmo = {0, 0};

    visibilityMin = 1;
    visibility = visibilityMax = defaultVisibility();
    visibilityTrend = 0;
    groundCondition = groundConditionMin = groundConditionMax = GroundCondition::Normal;

    resizeGrids();
    clearRecordLists();
}

// Whatever stood in the grids is lost, so this must run before units and hex records are placed.
void ScenarioLayer::resizeGrids() {
    const auto resetToMap = [size = map.size()](auto&... grids) { (grids.reset(size), ...); };
    resetToMap(stacks, deceptionStacks, hexFlags, objectives, supplyGrid, airDefenceGrid, damagedBridgeMasks,
               antiTankDitchMasks, firePoints, airStrikeCounts, turnHexCounters);
    for (Side side : bothSides) resetToMap(spotted[side], sideHexCounters[side]);
}

void ScenarioLayer::clearRecordLists() {
    const auto clearAll = [](auto&... lists) { (lists.clear(), ...); };
    clearAll(airUnits, exitedUnits, eliminatedUnits, scheduledReinforcements, placementLists[0], placementLists[1],
             releaseEvents, withdrawalEvents, airAvailabilityChanges, corpsAttachments, supplyVariations,
             strategyDecisions, pendingOrgOrders, aiBridgeEvents, deceptionSites);
}

bool ScenarioLayer::reloadDataFiles() {
    const auto reload = [](auto& data, const HeapString& fileName) {
        // No file name means nothing to load, which counts as success and leaves the data as it
        // was.
        if (fileName.empty()) return true;
        std::ifstream file = openDataFile(fileName);
        return file && data.read(file);
    };
    const bool mapRead = reload(map, mapFileName);
    // Read into its own variable rather than joined with the map by &&, so a failed map does not
    // keep the order of battle from loading.
    const bool orderOfBattleRead = reload(orderOfBattle, oobFileName);
    limitUnitValues(orderOfBattle);
    orderOfBattle.indexIds();
    resizeGrids();
    return mapRead && orderOfBattleRead;
}

bool ScenarioLayer::loadScenario(std::istream& in, OptionalRules rules) {
    const bool read = readState(in, /*upgrade=*/true);
    // Replaces any rules that came with the state, and must precede removeSupplyUnits, which asks
    // for ExplicitSupply and may clear it.
    optionalRules = rules;
    exitedUnits.clear();
    eliminatedUnits.clear();
    applyAirAvailabilityChanges();
    removeSupplyUnits();
    return read;
}

HeapString ScenarioLayer::statusCaption() const {
    return clock.caption(isPhased()) + ", " + groundConditionName(groundCondition);
}

// A side without fog shares what it holds and what it has spotted. If only side 0 plays without
// fog, its own hexes are revealed, while those of side 1 need to be spotted. With no fog on either
// side, hexes that nobody has seen are revealed too.
bool ScenarioLayer::isHexRevealed(HexCoord hex) const {
    if (isSpottedByEnemy(hex) != SpotState::NotSeen) return true;
    for (Side side : bothSides) {
        if (sidePlaysUnderFog(side)) continue;
        if (occupyingSide(hex) == side || spotted[side][hex] != SpotState::NotSeen) return true;
    }
    return !sidePlaysUnderFog(0) && !sidePlaysUnderFog(1);
}

void ScenarioLayer::collectChangedHexes(PairList& changedHexes) {
    for (HexCoord hex : map.allHexes()) {
        if (!testHexFlag(hex, HexFlag::Changed)) continue;
        // Clearing the flag reports each change once; appendOnce covers hexes that the caller has
        // already listed.
        clearHexFlag(hex, HexFlag::Changed);
        changedHexes.appendOnce(hex);
    }
}

void ScenarioLayer::clearTurnGrids() {
    turnHexCounters.fill(0);
    firePoints.fill(0);
}

void ScenarioLayer::setHexsideMask(HexCoord hex, DirectionSet damagedSides) {
    damagedBridgeMasks[hex] = damagedSides;
    for (auto [direction, next] : map.neighbors(hex)) {
        // Both hexes store the hexside they share, so the neighbor's bit is cleared as well as
        // set; its other sides stay as they are.
        damagedBridgeMasks[next].set(direction.opposite(), damagedSides.has(direction));
    }
}

std::optional<UnitPlace> ScenarioLayer::findUnitHex(const OobEntry& unit) const {
    for (HexCoord hex : occupiedHexes()) {
        for (const HexUnit& record : stacks[hex]) {
            // Only the leading unit of a record is compared: a unit attached to a combined one is
            // not found.
            if (record.unit == &unit) return UnitPlace{hex, stacks[hex].positionOf(record)};
        }
    }
    return std::nullopt;
}

StrengthById ScenarioLayer::tallyStrength() const {
    StrengthById table;
    const auto tally = [&](const HexUnit& record) {
        const StrengthCategory category = record.unit->strengthCategory();
        if (category == StrengthCategory::None) return;
        const int amount = category == StrengthCategory::Turrets ? 1 : record.strength;
        // The amount goes to the unit and to everything above it: 300 men in a battalion also add
        // 300 to its regiment and division. Units attached to a combined record are counted under
        // the leading unit's parents.
        for (const OobEntry* entry = record.unit; entry != nullptr; entry = entry->parent) {
            if (entry->id >= 0 && entry->id < orderOfBattle.nextId) table.rows[entry->id][category] += amount;
        }
    };
    for (HexCoord hex : occupiedHexes()) std::ranges::for_each(stacks[hex], tally);
    for (const auto& reinforcement : scheduledReinforcements) std::ranges::for_each(reinforcement.group.units, tally);
    std::ranges::for_each(airUnits, tally);
    return table;
}

}  // namespace dunmarch

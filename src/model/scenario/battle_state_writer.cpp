/*
 * Saves a battle as text that `readState` can load again. The header is followed by one group of
 * records per list or grid, each record led by its tag, and an end tag closes the text. Cells that
 * hold nothing are left out, so an absent record stands for an empty cell. Before the first line
 * the stacks are searched for a unit that stands twice, and such a battle is refused.
 */
#include <unordered_set>

#include "model/scenario/record_tag.h"
#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

void writeLine(std::ostream& out, const auto&... fields) {
    writeFields(out, fields...) << '\n';
}

void writeList(std::ostream& out, RecordTag tag, const auto& records) {
    for (const auto& record : records) writeLine(out, tag, record);
}

void writeStacks(std::ostream& out, RecordTag tag, const UnitStackGrid& stacks) {
    // Units are written in stack order and the reader appends them, so they keep their order in
    // the stack.
    for (HexCoord hex : stacks.occupiedHexes()) {
        for (const HexUnit& unit : stacks[hex]) writeLine(out, tag, hex, unit);
    }
}

template <class Cell>
bool isBlank(const Cell& cell) {
    // A cell equal to its default value is not worth a line.
    return cell == Cell{};
}

bool isBlank(const SideValueCell& cell) {
    // Here the side alone decides: a value that belongs to no side is not saved.
    return cell.side == noSide;
}

void writeGrid(std::ostream& out, RecordTag tag, const auto& grid) {
    for (HexCoord hex : grid.allHexes()) {
        if (!isBlank(grid[hex])) writeLine(out, tag, hex, grid[hex]);
    }
}

void writeGridsOfSides(std::ostream& out, RecordTag tag, const auto& grids) {
    // The first grid gives the hexes for both, so the two must have the same size.
    for (HexCoord hex : grids[0].allHexes()) {
        for (Side side : bothSides) {
            // The side stands between hex and value, where `readCellOfSide` expects it.
            if (!isBlank(grids[side][hex])) writeLine(out, tag, hex, side, grids[side][hex]);
        }
    }
}

/// Mines that were fired into a fortification are left out, as the reader would drop them.
void writeHexFlags(std::ostream& out, const HexGrid<HexFlags>& grid) {
    for (HexCoord hex : grid.allHexes()) {
        // Works on a copy of the flags, so saving leaves the battle as it is. A fortified hex with
        // mines is written with its fortification and without the mines.
        const HexFlags flags = grid[hex].has(anyFortification) ? grid[hex].without(anyMinesOrObstacles) : grid[hex];
        if (!flags.isEmpty()) writeLine(out, RecordTag::HexFlags, hex, flags);
    }
}

void writeObjectives(std::ostream& out, const HexGrid<ObjectiveCell>& objectives) {
    for (HexCoord hex : objectives.allHexes()) {
        const auto [value, owner] = objectives[hex];
        // An objective worth 0 is left out together with its owner.
        if (value != 0) writeLine(out, RecordTag::Objective, hex, value, nationalityToken(owner));
    }
}

}  // namespace

// Returns the first unit met a second time, or null if there is none. Parts share the set with the
// units, so a part that also stands somewhere on its own is found as well.
const OobUnit* ScenarioLayer::unitStandingTwice() const {
    std::unordered_set<const OobUnit*> met;
    for (HexCoord hex : occupiedHexes()) {
        for (const HexUnit& unit : stacks[hex]) {
            if (!met.insert(unit.unit).second) return unit.unit;
            for (const OobUnit* part : unit.attached) {
                if (!met.insert(part).second) return part;
            }
        }
    }
    return nullptr;
}

bool ScenarioLayer::writeState(std::ostream& out) const {
    // Loading would keep one place of such a unit and drop the other without a word, so the battle is not written.
    if (unitStandingTwice() != nullptr) {
        // The stream is marked as failed too, so a caller who tests only the stream notices.
        // Nothing has been written at this point.
        out.setstate(std::ios::failbit);
        return false;
    }
    writeHeader(out);

    writeStacks(out, RecordTag::UnitOnMap, stacks);
    writeList(out, RecordTag::ScheduledReinforcement, scheduledReinforcements);
    // A release ends its own line.
    for (const ReleaseEvent& release : releaseEvents) writeFields(out, RecordTag::Release, release);
    for (Side side : bothSides) {
        for (const ReinforcementGroup& group : placementLists[side])
            writeLine(out, RecordTag::ArrivedGroup, side, group);
    }
    writeGrid(out, RecordTag::TurnCounter, turnHexCounters);
    // Objectives need their own writer because the owner is saved as a word, not as the index in
    // the cell.
    writeObjectives(out, objectives);
    writeGridsOfSides(out, RecordTag::Spotted, spotted);
    writeList(out, RecordTag::ExitedUnit, exitedUnits);
    writeList(out, RecordTag::EliminatedUnit, eliminatedUnits);
    // Not `writeGrid`, which would also write the mines in fortified hexes.
    writeHexFlags(out, hexFlags);
    writeList(out, RecordTag::AirUnit, airUnits);
    writeGrid(out, RecordTag::SupplyCell, supplyGrid);
    writeGrid(out, RecordTag::DamagedBridges, damagedBridgeMasks);
    writeList(out, RecordTag::AirAvailability, airAvailabilityChanges);
    // Kept in list order, which is the order in which the reader applies them again.
    writeList(out, RecordTag::CorpsAttachment, corpsAttachments);
    writeList(out, RecordTag::SupplyVariation, supplyVariations);
    writeList(out, RecordTag::Withdrawal, withdrawalEvents);
    writeList(out, RecordTag::OrganizationOrder, pendingOrgOrders);
    writeGrid(out, RecordTag::AntiTankDitches, antiTankDitchMasks);
    writeGrid(out, RecordTag::AirDefenceCell, airDefenceGrid);
    writeGrid(out, RecordTag::FirePoints, firePoints);
    writeStacks(out, RecordTag::DeceptionUnit, deceptionStacks);
    writeList(out, RecordTag::BridgeEvent, aiBridgeEvents);
    writeList(out, RecordTag::DeceptionSite, deceptionSites);
    writeGridsOfSides(out, RecordTag::SideCounter, sideHexCounters);
    writeGrid(out, RecordTag::AirStrikes, airStrikeCounts);
    writeList(out, RecordTag::StrategyDecision, strategyDecisions);

    writeLine(out, RecordTag::End);
    // The single writes are not checked, so this is where a failure in one of them shows.
    return out.good();
}

// Must put out the fields in the order in which `readHeader` takes them, so a change to one needs
// the same change in the other.
void ScenarioLayer::writeHeader(std::ostream& out) const {
    // Not `version`: whatever the battle was read from, the layout written here is the latest.
    writeLine(out, latestVersion);
    writeLine(out, title);
    writeLine(out, clock);
    writeLine(out, victoryThresholds);
    // The ammunition counts need no version test here, as only the latest layout is written.
    writeLine(out, firstSide, optionalRules, supplyLevel, guidedMissileAmmo, chemicalAmmo, artilleryMineAmmo);
    writeLine(out, visibilityMin, visibilityMax, visibility, visibilityTrend);
    writeLine(out, lossAdjustment);
    writeLine(out, groundConditionMin, groundConditionMax, groundCondition);
    writeLossTablesCore(out);
    // Each name has a line to itself because the reader takes whole lines. An empty name still
    // needs its line, or the names after it would move up.
    writeLine(out, mapFileName);
    writeLine(out, oobFileName);
    writeLine(out, parameterFileName);
}

}  // namespace dunmarch

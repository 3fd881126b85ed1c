/*
 * Restores a battle from its saved text. The header comes first: it resets the battle, reads the
 * settings and loads the data files it names, so that the order of battle and the map are there
 * for the records. Each record then starts with a tag that selects its reader, until the end tag
 * or the end of the text. Damaged records stop the load, while some that are well formed but do
 * not fit the battle are dropped and the load goes on.
 */
#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/base/data_file.h"
#include "model/base/value_limits.h"
#include "model/scenario/record_tag.h"
#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

/// Reads the records that follow the header into a battle whose grids are ready. False is a damaged text.
class RecordReader {
public:
    RecordReader(std::istream& stream, ScenarioLayer& target) : in(stream), battle(target) {}

    /// Reads what follows the tag.
    bool readTag(RecordTag tag) { return readRecord(tag) && !in.fail(); }

private:
    // Each case must take exactly the fields that the writer puts after the same tag, or the next
    // tag is read from the wrong place. An unknown tag fails, as there is no telling how long its
    // record is.
    bool readRecord(RecordTag tag) {
        switch (tag) {
            case RecordTag::UnitOnMap: return readUnitOnMap();
            case RecordTag::ScheduledReinforcement: return readScheduledReinforcement();
            case RecordTag::Release: return readListed(battle.releaseEvents);
            case RecordTag::ArrivedGroup: return readArrivedGroup();
            case RecordTag::TurnCounter: return readCell(battle.turnHexCounters);
            case RecordTag::Objective: return readObjective();
            case RecordTag::Spotted: return readCellOfSide(battle.spotted);
            case RecordTag::ExitedUnit: return readUnitInto(battle.exitedUnits);
            case RecordTag::EliminatedUnit: return readUnitInto(battle.eliminatedUnits);
            case RecordTag::HexFlags: return readHexFlags();
            case RecordTag::AirUnit: return readUnitInto(battle.airUnits);
            case RecordTag::SupplyCell: return readCell(battle.supplyGrid);
            case RecordTag::DamagedBridges: return readCell(battle.damagedBridgeMasks);
            case RecordTag::AirAvailability: return readListed(battle.airAvailabilityChanges);
            case RecordTag::CorpsAttachment: return readCorpsAttachment();
            case RecordTag::SupplyVariation: return readSupplyVariation();
            case RecordTag::Withdrawal: return readListed(battle.withdrawalEvents);
            case RecordTag::OrganizationOrder: return readOrganizationOrder();
            case RecordTag::AntiTankDitches: return readCell(battle.antiTankDitchMasks);
            case RecordTag::AirDefenceCell: return readCell(battle.airDefenceGrid);
            case RecordTag::FirePoints: return readCell(battle.firePoints);
            // The hex must be read and found on the map before it serves as an index, so the order
            // of the two calls matters.
            case RecordTag::DeceptionUnit: return readHex() && readUnitInto(battle.deceptionStacks[hex]);
            case RecordTag::BridgeEvent: return readBridgeEvent();
            case RecordTag::DeceptionSite: return readDeceptionSite();
            case RecordTag::SideCounter: return readCellOfSide(battle.sideHexCounters);
            case RecordTag::AirStrikes: return readCell(battle.airStrikeCounts);
            case RecordTag::StrategyDecision: return readStrategyDecision();
            default: return false;
        }
    }

    // Leaves the hex in the member `hex`, which the callers then use as a grid index. They may do
    // so only after a true result.
    bool readHex() { return readField(in, hex) && battle.map.contains(hex); }

    // Takes the cell types that need no limits. For `int` and `SideValueCell` the overloads below
    // are the better match and are chosen instead.
    bool readValue(auto& value) { return readField(in, value); }

    bool readValue(int& count) {
        readField(in, count);
        limitMagnitudes(maxTally, count);
        // Numbers that are too large are limited and kept, and only a failed read refuses the
        // record.
        return !in.fail();
    }

    bool readValue(SideValueCell& cell) {
        readField(in, cell);
        limitMagnitudes(maxRating, cell.value);
        // A cell may belong to no side, but a side number outside the known ones is refused.
        return !in.fail() && (cell.side == noSide || isSide(cell.side));
    }

    bool readCell(auto& grid) { return readHex() && readValue(grid[hex]); }

    bool readCellOfSide(auto& grids) {
        Side side = 0;
        // A nonzero side selects the second grid, so the number read never becomes an index
        // itself.
        return readHex() && readField(in, side) && readValue(grids[side == 0 ? 0 : 1][hex]);
    }

    // A unit without an entry in the order of battle is refused, since the queries follow
    // `unit.unit` without a null test.
    bool readUnit(HexUnit& unit) { return unit.read(in, battle.orderOfBattle) && unit.unit != nullptr; }

    bool readUnitInto(auto& units) {
        HexUnit unit;
        if (!readUnit(unit)) return false;
        units.append(std::move(unit));
        return true;
    }

    // Serves the record types that read themselves with the order of battle as their only help.
    // Those with other needs, such as the text version, have a method of their own. The record
    // joins the list only once it is read whole.
    template <class Record>
    bool readListed(SList<Record>& records) {
        Record record;
        if (!record.read(in, battle.orderOfBattle)) return false;
        records.append(std::move(record));
        return true;
    }

    bool readUnitOnMap() {
        // The fields are read in full before a record is dropped, which keeps the stream at the
        // start of the next tag. A record without strength is dropped before its unit is noted, so
        // it does not block a later record of the same unit.
        HexUnit unit;
        if (!readHex() || !readUnit(unit)) return false;
        // A unit stands in one place, and one without strength has been eliminated: the rules count on both, so such
        // a record is dropped.
        if (unit.strength < 1 || !unitsOnMap.insert(unit.unit).second) return true;
        // The parts that stay are noted by the same insert. If B already stands on the map, A with
        // parts B and C keeps only C, and a later record of C alone is dropped.
        unit.dropParts([this](const OobUnit* part) { return !unitsOnMap.insert(part).second; });
        // The rules come with the header, so they are known by now.
        if (battle.hasRule(Rule::NoLowFuelEffects)) unit.clear(Status::LowFuel);
        battle.stacks[hex].append(std::move(unit));
        return true;
    }

    bool entersOnMap(const ReinforcementGroup& group) const { return battle.map.contains(group.entryHex); }

    bool readScheduledReinforcement() {
        ScheduledReinforcement reinforcement;
        // The entry hex is tested here because placing the group later uses it as an index.
        if (!reinforcement.read(in, battle.orderOfBattle) || !entersOnMap(reinforcement.group)) return false;
        // A group without units is skipped, which is no error.
        if (!reinforcement.group.units.empty()) battle.scheduledReinforcements.append(std::move(reinforcement));
        return true;
    }

    bool readArrivedGroup() {
        Side side = noSide;
        ReinforcementGroup group;
        // The side picks the placement list below, so it is checked before use.
        if (!readField(in, side) || !isSide(side)) return false;
        if (!group.read(in, battle.orderOfBattle) || !entersOnMap(group)) return false;
        if (!group.units.empty()) battle.placementLists[side].append(std::move(group));
        return true;
    }

    bool readObjective() {
        int value = 0;
        HeapString owner;
        if (!readHex() || !readField(in, value) || !owner.readWord(in)) return false;
        limitMagnitudes(maxTally, value);
        // The text holds the owner as a word and the grid holds its index, which the writer turns
        // back into a word.
        battle.objectives[hex] = {value, nationalityIndex(owner)};
        return true;
    }

    bool readHexFlags() {
        if (!readCell(battle.hexFlags)) return false;
        // After loading, a fortified hex holds no mines or obstacles, even if the text gave it
        // both.
        if (battle.testHexFlag(hex, anyFortification)) battle.clearHexFlag(hex, anyMinesOrObstacles);
        return true;
    }

    /// An attachment that the order of battle does not allow is dropped.
    bool readCorpsAttachment() {
        CorpsAttachment attachment;
        if (!attachment.read(in, battle.orderOfBattle)) return false;
        // `apply` stands last, so it is tried only for a known corps formation, and the list keeps
        // only attachments for which it succeeded.
        if (attachment.newParent != nullptr && battle.isCorpsFormation(*attachment.newParent) && attachment.apply()) {
            battle.corpsAttachments.append(attachment);
        }
        return true;
    }

    bool readSupplyVariation() {
        SupplyVariation variation;
        if (!variation.read(in, battle.version)) return false;
        battle.supplyVariations.append(variation);
        return true;
    }

    /// An order for an unknown entry, or to a hex off the map, is dropped.
    bool readOrganizationOrder() {
        PendingOrgOrder order;
        if (!order.read(in, battle.orderOfBattle)) return false;
        // One coordinate equal to that of `noHex` is enough to mark an order without a
        // destination, and such an order skips the map test.
        const bool holdsInPlace = order.hex.x == noHex.x || order.hex.y == noHex.y;
        if (order.entry != nullptr && (holdsInPlace || battle.map.contains(order.hex)))
            battle.pendingOrgOrders.append(order);
        return true;
    }

    bool readBridgeEvent() {
        AiBridgeEvent event;
        if (!event.read(in) || !battle.map.contains(event.hex)) return false;
        battle.aiBridgeEvents.append(event);
        return true;
    }

    bool readDeceptionSite() {
        if (!readHex()) return false;
        battle.deceptionSites.append(hex);
        return true;
    }

    bool readStrategyDecision() {
        StrategyDecision decision;
        if (!decision.read(in, battle.orderOfBattle)) return false;
        for (const Strategy& strategy : decision.strategies) {
            for (const ScheduledReinforcement& operation : strategy.operations) {
                // An operation without units may carry a hex off the map. One with units may not,
                // and it fails the whole load instead of being dropped.
                if (!operation.group.units.empty() && !entersOnMap(operation.group)) return false;
            }
        }
        battle.strategyDecisions.append(std::move(decision));
        return true;
    }

    std::istream& in;
    ScenarioLayer& battle;
    // Units and attached parts placed so far. It belongs to one load, as the reader is made anew
    // for each.
    std::unordered_set<const OobUnit*> unitsOnMap;
    /// What `readHex` read last.
    HexCoord hex;
};

// Writes to the target only after the value has passed, so a refused text leaves it unchanged.
// `readGroundCondition` does the same.
bool readSide(std::istream& in, Side& side) {
    Side value = noSide;
    if (!readField(in, value) || !isSide(value)) return false;
    side = value;
    return true;
}

bool readGroundCondition(std::istream& in, GroundCondition& condition) {
    GroundCondition value{};
    if (!readField(in, value) || !isBelow(value, groundConditionCount)) return false;
    condition = value;
    return true;
}

}  // namespace

// Returns false on the first damaged record. What was read before it stays in the battle, so the
// caller must not play on after a failure.
bool ScenarioLayer::readState(std::istream& in, bool upgrade) {
    if (!readHeader(in)) return false;

    RecordReader records(in, *this);
    // A text that ends between two records is accepted without an end tag, and whatever follows an
    // end tag is not read.
    while (!atEndOfText(in)) {
        RecordTag tag{};
        if (!readField(in, tag)) return false;
        if (tag == RecordTag::End) break;
        if (!records.readTag(tag)) return false;
    }
    // The upgrade waits until here because `readSupplyVariation` still needs the version of the
    // text.
    if (upgrade) version = latestVersion;
    return true;
}

bool ScenarioLayer::readHeader(std::istream& in) {
    // The reset comes before the first check, so even a text with a wrong version costs the battle
    // that was loaded.
    reset();

    int textVersion = 0;
    if (!readField(in, textVersion) || textVersion < 1 || textVersion > latestVersion) return false;
    version = textVersion;
    title.readLine(skipLine(in));
    title.replaceAll('|', ' ');

    GameClock textClock;
    // Read into a copy, so that a clock with an invalid side does not reach the battle.
    if (!readField(in, textClock) || !isSide(textClock.sideToMove)) return false;
    clock = textClock;

    if (!readField(in, victoryThresholds) || !readSide(in, firstSide)) return false;
    readFields(in, optionalRules, supplyLevel);
    // Older texts lack these counts. In version 7 the first two are present and the third is not,
    // and reading it anyway would swallow the minimum visibility and shift what follows.
    if (version >= 5) readField(in, guidedMissileAmmo);
    if (version >= 6) readField(in, chemicalAmmo);
    if (version >= 10) readField(in, artilleryMineAmmo);

    readFields(in, visibilityMin, visibilityMax, visibility, visibilityTrend, lossAdjustment);
    // Numbers out of range are limited here, while invalid sides and ground conditions refuse the
    // text.
    limitMagnitudes(maxTally, victoryThresholds, guidedMissileAmmo, chemicalAmmo, artilleryMineAmmo);
    limitMagnitudes(maxRating, supplyLevel, visibilityTrend);
    limitValues(0, maxRating, visibilityMin, visibilityMax, visibility);
    limitMagnitudes(100, lossAdjustment);
    for (GroundCondition* condition : {&groundConditionMin, &groundConditionMax, &groundCondition}) {
        if (!readGroundCondition(in, *condition)) return false;
    }
    readLossTablesCore(in);

    // A text cut off before its names must not pass for one that names no files and keeps the last battle's.
    std::array<HeapString, 3> names;
    // Ends the line of the last numbers. Without it the first name would be the rest of that line
    // and the others would move by one.
    skipLine(in);
    for (HeapString& name : names) name.readLine(in);
    if (in.fail()) return false;
    // The three names are tested together before one is stored or opened.
    if (confineDataFiles && !std::ranges::all_of(names, staysInGameFolder)) return false;
    mapFileName = names[0];
    oobFileName = names[1];
    parameterFileName = names[2];
    // Must come last, since it loads the files by the names just stored, and the records rely on
    // the result.
    return reloadDataFiles();
}

}  // namespace dunmarch

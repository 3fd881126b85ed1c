/*
 * Keeps the tallies of losses and loss points per side and strength category, and reads and writes
 * them. Losing steps feeds the tallies, while taking a unit off the map is a separate act that
 * tallies nothing. Points are stored unscaled and turned into victory points only in a copy.
 */
#include "model/base/value_limits.h"
#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

/// How many loss points make a victory point: for men, guns, vehicles, planes, turrets and ships.
constexpr PerStrengthCategory<int> lossPointsPerVictoryPoint{{100, 10, 10, 2, 1, 1}};

void writeLossLine(std::ostream& out, const LossTallies::Table& table, Side side) {
    const char* separator = "";
    for (const PerSide<int>& values : table) {
        out << separator << values[side];
        separator = " ";
    }
    out << '\n';
}

// Files of version 1 have no number for ships, so that entry keeps its value and the fields after
// it still line up.
void readLossLine(std::istream& in, LossTallies::Table& table, Side side, int version) {
    for (StrengthCategory category : allStrengthCategories) {
        if (category != StrengthCategory::Ships || version > 1) readField(in, table[category][side]);
        limitMagnitudes(maxTally, table[category][side]);
    }
}

}  // namespace

// Only lowers the strength: on true, the caller has to take the unit off the map. A turret unit
// counts as one loss when it is finished, so losing 2 of 3 steps adds 0 to the losses but 2 times
// the unit value to the points.
bool ScenarioLayer::applyStepLosses(HexUnit& unit, int steps) {
    if (const StrengthCategory category = unit.unit->strengthCategory(); category != StrengthCategory::None) {
        const int wholeUnits = steps >= unit.strength ? 1 : 0;
        lossTallies.losses[category][unit.side()] += category == StrengthCategory::Turrets ? wholeUnits : steps;
        lossTallies.lossPoints[category][unit.side()] += steps * unit.unit->unitValue();
    }
    unit.strength -= steps;
    return unit.strength <= 0;
}

void ScenarioLayer::eliminateUnit(HexCoord hex, const HexUnit& unit) {
    // Copied to the list first, since the unit may be the very element that the next line removes.
    eliminatedUnits.append(unit);
    stacks[hex].remove(unit);
    reduceFortificationIfEmpty(hex);
}

void ScenarioLayer::destroyStack(HexCoord hex) {
    for (HexUnit& unit : stacks[hex]) applyStepLosses(unit, unit.strength);
    stacks[hex].clear();
}

LossTallies ScenarioLayer::lossPointTables() const {
    LossTallies scaled = lossTallies;
    for (StrengthCategory category : allStrengthCategories) {
        // Division drops the remainder: 199 points for men give 1 victory point. The stored
        // tallies keep the remainder, so later losses can still complete it.
        for (int& points : scaled.lossPoints[category]) points /= lossPointsPerVictoryPoint[category];
    }
    return scaled;
}

void ScenarioLayer::writeLossTablesCore(std::ostream& out) const {
    for (Side side : bothSides) {
        writeLossLine(out, lossTallies.losses, side);
        writeLossLine(out, lossTallies.lossPoints, side);
    }
}

void ScenarioLayer::readLossTablesCore(std::istream& in) {
    for (Side side : bothSides) {
        readLossLine(in, lossTallies.losses, side, version);
        readLossLine(in, lossTallies.lossPoints, side, version);
    }
}

void ScenarioLayer::writeLossTables(std::ostream& out) const {
    writeLossTablesCore(out);
    writeFields(out << ' ', guidedMissileAmmo, chemicalAmmo, artilleryMineAmmo);
}

void ScenarioLayer::readLossTables(std::istream& in) {
    readLossTablesCore(in);
    if (version >= 12) readFields(in, guidedMissileAmmo, chemicalAmmo, artilleryMineAmmo);
    limitMagnitudes(maxTally, guidedMissileAmmo, chemicalAmmo, artilleryMineAmmo);
}

}  // namespace dunmarch

#include <cstdint>
#include <utility>

#include "model/base/value_limits.h"
#include "model/scenario_layer.h"

namespace dunmarch {
namespace {

void writeStack(std::ostream& out, const UnitStack& stack) {
    out << stack.count();
    for (const HexUnit& unit : stack) out << ' ' << unit;
}

void readStack(std::istream& in, UnitStack& stack, const OrderOfBattle& orderOfBattle) {
    stack.clear();
    int count = 0;
    readField(in, count);
    for (int i = 0; i < count && !in.fail(); ++i) {
        if (HexUnit unit; unit.read(in, orderOfBattle) && unit.unit != nullptr) {
            stack.append(std::move(unit));
        } else {
            in.setstate(std::ios::failbit);
        }
    }
}

using NamedUnits = ScenarioLayer::UnitSet;

/// Names each unit of the stack, and its parts, for the first time, dropping what has been named before.
void nameUnitsOf(UnitStack& stack, NamedUnits& named) {
    for (auto unit = stack.begin(); unit != stack.end();) {
        if (!named.insert(unit->unit).second) {
            unit = stack.erase(unit);
            continue;
        }
        unit->dropParts([&named](const OobUnit* part) { return !named.insert(part).second; });
        ++unit;
    }
}

/// Takes from the stack the named units, whole or as parts. True when it took any.
bool takeNamedUnits(UnitStack& stack, const NamedUnits& named) {
    const auto isNamed = [&named](const OobUnit* unit) { return named.contains(unit); };
    bool took = stack.removeIf([&](const HexUnit& unit) { return isNamed(unit.unit); }) > 0;
    for (HexUnit& unit : stack) took = unit.dropParts(isNamed) || took;
    return took;
}

}  // namespace

ScenarioLayer::UnitSet ScenarioLayer::unitsAt(HexCoord hex) const {
    UnitSet units;
    for (const HexUnit& unit : stacks[hex]) {
        units.insert(unit.unit);
        units.insert(unit.attached.begin(), unit.attached.end());
    }
    return units;
}

std::vector<HexCoord> ScenarioLayer::gatherUnitsInto(HexCoord hex, const UnitSet& standNowhereElse) {
    NamedUnits named;
    nameUnitsOf(stacks[hex], named);
    // A record mostly names the units that already stood in its hex: on a large battle, a sweep for each would cost
    // more than the rest of the record.
    std::erase_if(named, [&](const OobUnit* unit) { return standNowhereElse.contains(unit); });
    std::vector<HexCoord> takenFrom;
    if (named.empty()) return takenFrom;
    for (HexCoord other : occupiedHexes()) {
        if (other != hex && takeNamedUnits(stacks[other], named)) takenFrom.push_back(other);
    }
    return takenFrom;
}

std::vector<HexCoord> ScenarioLayer::receiveHexState(std::istream& in, HexCoord hex, bool takeSpotting,
                                                     UnitSet& lifted) {
    // In a sound battle the units of this hex stand in no other, nor do those that the message took off the map.
    const UnitSet stoodHere = unitsAt(hex);
    UnitSet standNowhereElse = lifted;
    standNowhereElse.insert(stoodHere.begin(), stoodHere.end());
    readHexState(in, hex, takeSpotting);
    std::vector<HexCoord> takenFrom = gatherUnitsInto(hex, standNowhereElse);

    const UnitSet standHere = unitsAt(hex);
    std::erase_if(lifted, [&](const OobUnit* unit) { return standHere.contains(unit); });
    for (const OobUnit* unit : stoodHere) {
        if (!standHere.contains(unit)) lifted.insert(unit);
    }
    return takenFrom;
}

void ScenarioLayer::writeHexState(std::ostream& out, HexCoord hex) const {
    writeStack(out, stacks[hex]);
    writeFields(out << ' ', spotted[0][hex], spotted[1][hex], objectives[hex].nationality, turnHexCounters[hex],
                damagedBridgeMasks[hex], hexFlags[hex], antiTankDitchMasks[hex], firePoints[hex]);
    writeStack(out << ' ', deceptionStacks[hex]);
    writeFields(out << ' ', sideHexCounters[0][hex], sideHexCounters[1][hex], airStrikeCounts[hex]);
}

std::istream& ScenarioLayer::readHexState(std::istream& in, HexCoord hex, bool takeSpotting) {
    if (!map.contains(hex)) {
        in.setstate(std::ios::failbit);
        return in;
    }

    readStack(in, stacks[hex], orderOfBattle);
    for (Side side : bothSides) {
        if (SpotState state{}; readField(in, state) && takeSpotting) spotted[side][hex] = state;
    }
    readField(in, objectives[hex].nationality);
    if (int counter = 0; readField(in, counter)) turnHexCounters[hex] = static_cast<std::int8_t>(counter);
    readFields(in, damagedBridgeMasks[hex], hexFlags[hex]);
    if (version >= 4) readField(in, antiTankDitchMasks[hex]);
    if (version >= 7) readField(in, firePoints[hex]);
    if (version >= 8) readStack(in, deceptionStacks[hex], orderOfBattle);
    if (version >= 9) readFields(in, sideHexCounters[0][hex], sideHexCounters[1][hex]);
    if (version >= 11) readField(in, airStrikeCounts[hex]);
    limitMagnitudes(maxTally, firePoints[hex], sideHexCounters[0][hex], sideHexCounters[1][hex], airStrikeCounts[hex]);
    return in;
}

}  // namespace dunmarch

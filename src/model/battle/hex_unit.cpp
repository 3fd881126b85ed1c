/*
 * Saves and loads a unit's state in battle. The record names order-of-battle entries by id, and
 * loading turns the ids back into pointers, so the order of battle must be loaded first and
 * outlive the units.
 */
#include "model/battle/hex_unit.h"

#include <algorithm>

#include "model/base/value_limits.h"

namespace dunmarch {
namespace {

/// Stands for no unit, and ends the list of attached units.
constexpr int noId = -1;

}  // namespace

int HexUnit::fullStrength() const {
    int total = unit->strength;
    for (const OobUnit* part : attached) total += part->strength;
    return total;
}

bool HexUnit::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    attached.clear();
    status = {};
    phaseFlags = {};

    int id = noId;
    if (!readField(in, id)) return false;
    const OobEntry* entry = orderOfBattle.findById(id);
    // An id of some other kind of entry fails here, while an unknown id reads on, so that the rest
    // of its record is still consumed.
    if (entry != nullptr && !entry->isUnit()) return false;
    unit = entry != nullptr ? entry->asUnit() : nullptr;

    if (!readFields(in, facing, edgePosition, strength, fatigue, movementUsed, status)) return false;
    limitValues(0, maxTally, strength);
    limitValues(0, maxFatigue, fatigue);
    limitMagnitudes(maxTally, movementUsed);
    // Only a combined unit has a list of parts in the file, closed by `noId`.
    while (has(Status::Combined) && readField(in, id) && id != noId) {
        const OobUnit* part = orderOfBattle.findUnit(id);
        if (part == nullptr) return false;
        attached.push_back(part);
    }
    // Has to follow the list, since the parts raise the strength that the unit may hold.
    if (unit != nullptr) strength = std::min(strength, fullStrength());
    return true;
}

bool HexUnit::write(std::ostream& out) const {
    writeFields(out, unit != nullptr ? unit->id : noId, facing, edgePosition, strength, fatigue, movementUsed, status);
    if (has(Status::Combined)) {
        for (const OobUnit* part : attached) out << ' ' << part->id;
        out << ' ' << noId;
    }
    return !out.fail();
}

}  // namespace dunmarch

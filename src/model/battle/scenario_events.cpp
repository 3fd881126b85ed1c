/*
 * Loads and saves scenario records, each as a fixed sequence of fields, and moves entries of the
 * order of battle between parents. Entries are stored by id and looked up again through
 * `readEntry`, which gives null for an unknown id. Release, withdrawal and air records refuse such
 * an id, while attachments and pending orders accept it. `moveEntryToParent` both carries out an
 * attachment and undoes it.
 */
#include "model/battle/scenario_events.h"

#include <limits>

#include "model/base/value_limits.h"

namespace dunmarch {
namespace {

/// Null for an unknown id, and when the stream fails.
OobEntry* readEntry(std::istream& in, const OrderOfBattle& orderOfBattle) {
    int id = 0;
    return readField(in, id) ? orderOfBattle.findById(id) : nullptr;
}

}  // namespace

bool ReleaseEvent::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    readFields(in, date, percent);
    // In the file the sign carries `onContact`: -40 reads as on contact with a chance of 40, and
    // `write` turns it back into -40. Zero counts as on contact too.
    onContact = percent <= 0;
    // The smallest int has no positive counterpart, so it is raised by one before the negation.
    if (onContact) percent = -std::max(percent, -std::numeric_limits<int>::max());
    entry = readEntry(in, orderOfBattle);
    return entry != nullptr;
}

void ReleaseEvent::write(std::ostream& out) const {
    writeFields(out, date, onContact ? -percent : percent, entry->id) << '\n';
}

bool WithdrawalEvent::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    readFields(in, date, percent);
    entry = readEntry(in, orderOfBattle);
    return entry != nullptr;
}

void WithdrawalEvent::write(std::ostream& out) const {
    writeFields(out, date, percent, entry->id);
}

bool AirAvailabilityChange::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    units.clear();
    int count = 0;
    readField(in, count);
    for (int i = 0; i < count; ++i) {
        const OobEntry* entry = readEntry(in, orderOfBattle);
        if (entry == nullptr || !entry->isUnit()) return false;
        units.push_back(entry->asUnit());
    }
    return readFields(in, date, available);
}

void AirAvailabilityChange::write(std::ostream& out) const {
    out << units.size() << ' ';
    for (const OobUnit* unit : units) out << unit->id << ' ';
    writeFields(out, date, available);
}

bool moveEntryToParent(OobEntry* entry, OobEntry* from, OobEntry* to) {
    if (entry == nullptr || from == nullptr || to == nullptr) return false;
    // A new parent inside the entry would close a loop in the tree. A `to` equal to `from` passes,
    // and the entry just becomes its last child.
    if (entry->parent != from || to->isUnit() || entry->containsEntry(*to)) return false;
    to->asOrganization()->addChild(entry->parent->takeChild(*entry));
    return true;
}

bool CorpsAttachment::apply() const {
    return moveEntryToParent(entry, oldParent, newParent);
}

bool CorpsAttachment::revert() const {
    // The entry comes back as the last child of the old parent, not in its former place among the
    // siblings.
    return moveEntryToParent(entry, newParent, oldParent);
}

bool CorpsAttachment::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    entry = readEntry(in, orderOfBattle);
    oldParent = readEntry(in, orderOfBattle);
    newParent = readEntry(in, orderOfBattle);
    return !in.fail();
}

void CorpsAttachment::write(std::ostream& out) const {
    writeFields(out, entry->id, oldParent->id, newParent->id);
}

bool SupplyVariation::read(std::istream& in, int version) {
    // Formats below 3 hold no date, so the field keeps the value it had. `write` puts the date in
    // regardless.
    if (version >= 3) readField(in, date);
    readFields(in, percent, oneShot, side, delta);
    limitMagnitudes(maxRating, delta);
    return !in.fail();
}

void SupplyVariation::write(std::ostream& out) const {
    writeFields(out, date, percent, oneShot, side, delta);
}

bool PendingOrgOrder::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    entry = readEntry(in, orderOfBattle);
    // A stream that failed on the id stays failed, so this one result covers both fields.
    return readField(in, hex);
}

void PendingOrgOrder::write(std::ostream& out) const {
    writeFields(out, entry->id, hex);
}

bool AiBridgeEvent::read(std::istream& in) {
    return readFields(in, side, hex, direction, kind, turn);
}

void AiBridgeEvent::write(std::ostream& out) const {
    writeFields(out, side, hex, direction, kind, turn);
}

}  // namespace dunmarch

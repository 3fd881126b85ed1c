/*
 * Loads and saves nested records: a decision holds strategies, a strategy holds scheduled
 * reinforcements, and each of these has a group of units. The lists are stored as a count followed
 * by the records, and a record that fails makes the reads around it fail as well. Names take a
 * whole line, so readers and writers must agree on line breaks as well as on the order of fields.
 */
#include "model/battle/reinforcements.h"

#include "model/base/value_limits.h"

namespace dunmarch {
namespace {

/// Reads a count and that many records, and stops at the first that fails.
template <class Record>
bool readCounted(std::istream& in, SList<Record>& records, auto readRecord) {
    int count = 0;
    if (!readField(in, count)) return false;
    // A count of zero or less reads nothing and succeeds. After a failure the records already read
    // stay in the list.
    for (int i = 0; i < count; ++i) {
        Record record;
        if (!readRecord(record)) return false;
        records.append(std::move(record));
    }
    return true;
}

void writeCounted(std::ostream& out, const auto& records, const char* lineStart = "\n") {
    out << records.size();
    // The break goes before each record, so none follows the last.
    for (const auto& record : records) record.write(out << lineStart);
}

}  // namespace

bool ReinforcementGroup::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    *this = {};
    if (!readFields(in, strikeRadius, driftCount, placementFlags, entryHex)) return false;
    limitMagnitudes(maxRating, strikeRadius, driftCount);
    // `HexUnit::read` accepts an unknown id and leaves `unit` null; the second test turns that
    // into a failure, which keeps null units out of the list.
    return readCounted(in, units, [&](HexUnit& unit) { return unit.read(in, orderOfBattle) && unit.unit != nullptr; });
}

void ReinforcementGroup::write(std::ostream& out) const {
    writeFields(out, strikeRadius, driftCount, placementFlags, entryHex) << ' ';
    writeCounted(out, units, "\n    ");
}

bool ScheduledReinforcement::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    return readFields(in, date, percent) && group.read(in, orderOfBattle);
}

void ScheduledReinforcement::write(std::ostream& out) const {
    writeFields(out, date, percent, group);
}

bool Strategy::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    // Records are appended, so old ones would otherwise stay in front.
    operations.clear();
    name.readLine(in);
    return readCounted(in, operations, [&](ScheduledReinforcement& record) { return record.read(in, orderOfBattle); });
}

void Strategy::write(std::ostream& out) const {
    writeCounted(out << name << '\n', operations);
}

bool StrategyDecision::read(std::istream& in, const OrderOfBattle& orderOfBattle) {
    strategies.clear();
    while (in.peek() == ' ') in.ignore();
    name.readLine(in);
    // Each strategy starts with its name on a new line. Without `skipLine` the name would be taken
    // from what is left of the line before.
    return readFields(in, side, date) &&
           readCounted(in, strategies, [&](Strategy& strategy) { return strategy.read(skipLine(in), orderOfBattle); });
}

void StrategyDecision::write(std::ostream& out) const {
    writeFields(out << name << '\n', side, date);
    writeCounted(out << '\n', strategies);
}

}  // namespace dunmarch

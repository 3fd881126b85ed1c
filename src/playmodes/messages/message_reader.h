#pragma once

#include <optional>
#include <sstream>
#include <string_view>

#include "model/scenario_layer.h"

namespace dunmarch {

/// The fields of a message, each checked against the battle. After the first bad one the reader is false, and all
/// further fields are null or of no meaning: read them all, test once, then act.
class MessageReader {
public:
    MessageReader(std::string_view fields, const ScenarioLayer& state) : in(std::string(fields)), battle(state) {}

    explicit operator bool() const { return !in.fail(); }
    /// For the battle's own readers.
    std::istream& stream() { return in; }

    template <class Value = int>
    Value number() {
        Value value{};
        readField(in, value);
        return value;
    }
    /// A last field that may be missing.
    std::optional<int> optionalNumber();
    Side side();
    HexCoord hex();
    /// One of the six, or `None`.
    HexDirection direction();
    GroundCondition groundCondition();
    HexUnit unit();
    const OobEntry* entry();
    /// After one blank, up to the end of the line.
    HeapString name();
    /// After one blank, all that is left.
    HeapString text();

    /// The record whose position comes next. A position that the list lacks gives null, but is no bad field.
    template <class Record>
    Record* recordOf(SList<Record>& list) {
        const int position = number();
        return *this ? list.atPosition(position) : nullptr;
    }

private:
    void require(bool condition);

    std::istringstream in;
    const ScenarioLayer& battle;
};

}  // namespace dunmarch

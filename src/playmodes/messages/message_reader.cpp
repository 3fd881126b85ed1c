/*
 * Reads fields in order and checks them against the battle. Unreadable text and values that fail a
 * check set the same fail bit, which stays set, so a handler can test the reader once after its
 * last field.
 */
#include "playmodes/messages/message_reader.h"

#include <iterator>

namespace dunmarch {

void MessageReader::require(bool condition) {
    if (!condition) in.setstate(std::ios::failbit);
}

// An earlier failure is kept, but a missing or unreadable number here is cleared and leaves the
// message good.
std::optional<int> MessageReader::optionalNumber() {
    int value = 0;
    if (in.fail()) return std::nullopt;
    if (readField(in, value)) return value;
    in.clear();
    return std::nullopt;
}

Side MessageReader::side() {
    const Side side = number();
    require(isSide(side));
    return side;
}

HexCoord MessageReader::hex() {
    const auto hex = number<HexCoord>();
    require(battle.map.contains(hex));
    return hex;
}

HexDirection MessageReader::direction() {
    const auto direction = number<HexDirection>();
    // A combined direction becomes None without failing the reader, so callers have to test for
    // it.
    return direction.isSingle() ? direction : HexDirection::None;
}

GroundCondition MessageReader::groundCondition() {
    const auto condition = number<GroundCondition>();
    require(isBelow(condition, groundConditionCount));
    return condition;
}

HexUnit MessageReader::unit() {
    HexUnit unit;
    require(unit.read(in, battle.orderOfBattle) && unit.unit != nullptr);
    return unit;
}

const OobEntry* MessageReader::entry() {
    const OobEntry* entry = battle.orderOfBattle.findById(number());
    require(entry != nullptr);
    // After an earlier failure number() gives 0; this test keeps a lookup of 0 from returning an
    // entry.
    return *this ? entry : nullptr;
}

HeapString MessageReader::name() {
    const HeapString rest = text();
    return rest.substr(0, std::min(rest.find_first_of("\r\n"), HeapString::maxReadLength));
}

HeapString MessageReader::text() {
    return std::string(std::istreambuf_iterator<char>(skipSeparator(in)), {});
}

}  // namespace dunmarch

/*
 * Keeps a standing order consistent while it is built, changed, saved and read. Setting the target
 * or the front line also sets the sweep direction, so the later call decides it. Reading and
 * writing must keep the same field order.
 */
#include "ai/ai_order.h"

#include <cstdlib>

namespace dunmarch {
namespace {

bool isUnsetOrOnMap(HexCoord hex, MapSize size) {
    return hex == noHex || size.contains(hex);
}

bool isEmptyOrOnMap(HexRect area, MapSize size) {
    // An area that reaches past the edge would shrink when clipped and so no longer equal itself.
    return area.isEmpty() || (area.hasHexes() && area.clippedTo(size) == area);
}

}  // namespace

void Whereabouts::note(const HexUnit& unit, HexCoord hex, const OobEntry& organization) {
    area.extend(hex);
    // The HQ of a subordinate formation widens the area but is not taken as this organization's
    // HQ.
    if (unit.unit->isHq() && unit.unit->parent == &organization) setHq(unit, hex);
}

AiOrder::AiOrder(const OobEntry& ordered, HexCoord goal, const Whereabouts& whereabouts, OrderFlags orderFlags)
    : Whereabouts(whereabouts), organization(&ordered), flags(orderFlags) {
    setTarget(goal);
}

void AiOrder::setTarget(HexCoord hex) {
    target = isSet(hex) ? hex : noHex;
    direction = scanToward(centreOf(area), target);
}

void AiOrder::setFrontLine(HexCoord end1, HexCoord end2) {
    frontEnd1 = end1;
    frontEnd2 = end2;
    // Ends (3, 2) and (4, 9) differ by 1 across and 7 down, which gives rows; a tie gives columns.
    const bool runsUpAndDown = std::abs(end1.x - end2.x) < std::abs(end1.y - end2.y);
    direction = runsUpAndDown ? ScanType::RowsFromTopLeft : ScanType::ColumnsFromTopRight;
}

bool AiOrder::read(std::istream& in, const OrderOfBattle& orderOfBattle, MapSize mapSize) {
    int id = -1;
    if (!readFields(in, id, target, area.xMin, area.xMax, area.yMin, area.yMax)) return false;
    // Kept for later, so that the remaining fields are still read.
    const bool hqIsSound = hqUnit.read(in, orderOfBattle);
    if (!readFields(in, direction, hqHex, flags, frontEnd1, frontEnd2)) return false;

    organization = orderOfBattle.findById(id);
    if (!isSet(target)) target = noHex;
    if (hqUnit.unit == nullptr) hqHex = noHex;
    return organization != nullptr && hqIsSound && isBelow(direction, scanTypeCount) && isEmptyOrOnMap(area, mapSize) &&
           std::ranges::all_of(std::array{target, hqHex, frontEnd1, frontEnd2},
                               [&](HexCoord hex) { return isUnsetOrOnMap(hex, mapSize); });
}

void AiOrder::write(std::ostream& out) const {
    writeFields(out, organization->id, target, area.xMin, area.xMax, area.yMin, area.yMax, hqUnit, direction, hqHex,
                flags, frontEnd1, frontEnd2);
}

}  // namespace dunmarch

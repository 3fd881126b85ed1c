/*
 * Decides whether one hex can be seen from another: distance and the light of the turn are tested
 * first, and only then does SightLine walk the hexes between. lineOfSight leaves the blocking hex
 * and, on request, a message behind for its caller, while canSee gives the bare answer and clears
 * that hex again.
 */
#include <algorithm>

#include "rules/line_of_sight_layer.h"
#include "rules/sight/sight_line.h"

namespace dunmarch {
namespace {

HeapString describe(const Obstruction& obstruction) {
    switch (obstruction.cause) {
        case Obstruction::Cause::Terrain: return "Line-Of-Sight is blocked by terrain" + hexAtText(obstruction.hex);
        case Obstruction::Cause::Units: return "Line-Of-Sight is blocked by units" + hexAtText(obstruction.hex);
        case Obstruction::Cause::LostTrack: break;
    }
    return "Failure of general LOS algorithm";
}

}  // namespace

int LineOfSightLayer::maxVisibility() const {
    // Half is rounded down but stays at 1 or more: a visibility of 5 gives 2, and 1 gives 1.
    if (isDawnTurn() || isDuskTurn()) return std::max(visibility / 2, 1);
    return isDaytime() ? visibility : 1;
}

bool LineOfSightLayer::lineOfSight(HexCoord from, HexCoord to, bool wantReason) const {
    clearBlockingHex();
    const int distance = hexDistance(from, to);
    // Neighbours see each other whatever the visibility, and SightLine depends on this exit, since
    // it is meant for hexes that are not neighbours.
    if (distance <= 1) return true;
    if (distance > maxVisibility()) {
        if (wantReason) losMessage = outOfSightMessage();
        return false;
    }

    const auto blockers = allUnitsBlockSight ? SightLine::Blockers::AllUnits : SightLine::Blockers::ShownUnits;
    const std::optional<Obstruction> obstruction = SightLine(*this, from, to, blockers).firstObstruction();
    if (!obstruction) return true;
    lastBlockingHex = obstruction->hex;
    if (wantReason) losMessage = describe(*obstruction);
    return false;
}

bool LineOfSightLayer::canSee(HexCoord from, HexCoord to) const {
    const bool sees = lineOfSight(from, to, /*wantReason=*/false);
    clearBlockingHex();
    return sees;
}

const char* LineOfSightLayer::outOfSightMessage() const {
    if (!isDaytime()) return "Cannot see more than one hex during night turns";
    if (isDawnTurn() || isDuskTurn()) return "Maximum visibility during dawn and dusk turns exceeded";
    return "Range exceeds maximum visibility";
}

}  // namespace dunmarch

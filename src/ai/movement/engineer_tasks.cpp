/*
 * Finds engineers for bridge and demolition jobs and has them do the work. The search passes over
 * units marked AiReserved, and reserving sets that mark, so one engineer is not handed to two
 * jobs. AiMoveLayer wipes the marks when a movement phase starts. The two working functions act on
 * a single engineer and return nothing if the battle refuses the work.
 */
#include "ai/movement/engineer_tasks.h"

#include "ai/movement/action_writer.h"

namespace dunmarch {
namespace {

constexpr int engineerSearchRadius = 50;

std::optional<UnitPlace> findNearestEngineer(const AiAnalysisLayer& battle, HexCoord site, EngineerKind kind,
                                             const OobEntry* organization) {
    const auto isFree = [&](const HexUnit& unit, HexCoord hex) {
        if (!unit.is(UnitType::Engineer) || unit.side() != battle.ownSide()) return false;
        // Without an organization, any engineer of the side will do.
        if (organization != nullptr && !organization->isInCommandGroupOf(*unit.unit)) return false;
        if (kind == EngineerKind::WithBridge && !unit.has(Capability::BridgeEngineer)) return false;
        if (unit.has(PhaseMark::AiReserved) || unit.has(Status::Broken | Status::HasBridge)) return false;
        // An engineer already at bridge work can be taken only from a hex that the map counts as a
        // bridge hex.
        return !unit.has(Status::BridgeOps) || battle.map.isBridgeHex(hex);
    };

    std::optional<UnitPlace> nearest;
    for (HexCoord hex : battle.occupiedHexes(battle.map.clampSquare(site, engineerSearchRadius))) {
        // Hexes at an equal distance are skipped, so the first one found wins a tie. Within a hex
        // the loop runs on, so the last free engineer in the stack is the one kept.
        if (nearest && hexDistance(site, hex) >= hexDistance(site, nearest->hex)) continue;
        for (const HexUnit& unit : battle.stackAt(hex))
            if (isFree(unit, hex)) nearest = {hex, battle.stackAt(hex).positionOf(unit)};
    }
    return nearest;
}

}  // namespace

// Matches the facing as well, since a worker in the same hex may be busy at another hexside. Null
// means that nobody works on this one.
HexUnit* bridgeWorkerFacing(AiAnalysisLayer& battle, HexCoord hex, HexDirection direction) {
    for (HexUnit& unit : battle.stackAt(hex))
        if (unit.has(anyBridgeWork) && unit.facing == direction && unit.side() == battle.ownSide()) return &unit;
    return nullptr;
}

std::optional<UnitPlace> reserveNearestEngineer(AiAnalysisLayer& battle, HexCoord hex, EngineerKind kind,
                                                const OobEntry* organization) {
    const auto engineer = findNearestEngineer(battle, hex, kind, organization);
    // The position is still valid here, because nothing has changed the stack since the search.
    if (engineer) battle.stackAt(engineer->hex).unitAt(engineer->position)->set(PhaseMark::AiReserved);
    return engineer;
}

Attempt workOnBridge(AiAnalysisLayer& battle, UnitPlace engineer, HexDirection direction) {
    if (!battle.bridgeOperation(engineer.hex, {engineer.position}, direction)) return std::nullopt;

    MoveAction action = actionInPlace(battle, bridgeOperationsText, engineer.hex, {engineer.position});
    battle.opportunityFire(engineer.hex, true);
    return action;
}

Attempt attemptDamage(AiAnalysisLayer& battle, UnitPlace engineer, HexDirection direction) {
    const auto [hex, position] = engineer;
    const BridgeDamageResult result = battle.attemptBridgeDamage(hex, {position}, direction);
    // Comes before the check for a refusal, because a failure by deception is an outcome to
    // report, while a refused attempt yields no action.
    if (result.failedByDeception)
        return actionInPlace(battle, "Damage attempt failed due to Deception", hex, {position});
    if (!result.refusal.empty()) return std::nullopt;

    MoveAction action = actionInPlace(battle, "Attempting damage", hex, {position});
    // Only an attempt that went ahead carries the hexside. The report of a failure by deception
    // leaves it unset.
    action.hexsideDirection = direction;
    return action;
}

}  // namespace dunmarch

/*
 * Turns one scenario bridge event at a time into at most one action. run drops events that do not
 * concern the side to move or lie too far ahead, then passes the rest to the handler for their
 * kind. The handlers keep no progress of their own: each call reads from the battle how far the
 * work has come, so an engineer is first sent to the site and put to work by a later call.
 * Marching and wiring may begin early, while building, taking up and blowing wait until isDue
 * holds.
 */
#include "ai/movement/scripted_engineering.h"

#include <algorithm>

#include "ai/movement/action_writer.h"
#include "ai/movement/engineer_tasks.h"

namespace dunmarch {
namespace {

// An event for turn 30 is taken up from turn 20 on: 20 + 10 is not below 30, but 19 + 10 is.
constexpr int turnsOfNotice = 10;

}  // namespace

Attempt ScriptedEngineering::run(const AiBridgeEvent& event) {
    if (!battle.map.contains(event.hex) || !event.direction.isSingle()) return std::nullopt;
    if (event.side != battle.ownSide() || battle.clock.turn + turnsOfNotice < event.turn || eventSuperseded(event))
        return std::nullopt;

    switch (event.kind) {
        case AiBridgeEvent::Kind::BuildBridge: return scriptBuildBridge(event);
        case AiBridgeEvent::Kind::EndBridge: return scriptEndBridge(event);
        case AiBridgeEvent::Kind::Demolish: return scriptDemolish(event);
    }
    // Every case above returns, so only a kind without a case gets here.
    return std::nullopt;
}

/// The time has come for a later event at the same hexside, from the other bank.
bool ScriptedEngineering::eventSuperseded(const AiBridgeEvent& event) const {
    // With events for turns 5 and 9, the first still runs on turn 8 and is dropped from turn 9,
    // when the later one is due.
    const auto supersedes = [&](const AiBridgeEvent& later) {
        return event.turn < later.turn && isDue(later) && later.direction == event.direction.opposite() &&
               later.hex == adjacentHex(event.hex, event.direction);
    };
    // The event itself may be in the range searched, but it cannot supersede itself because the
    // turn must be strictly later.
    return std::any_of(battle.aiBridgeEvents.locate(event), battle.aiBridgeEvents.cend(), supersedes);
}

Attempt ScriptedEngineering::scriptBuildBridge(const AiBridgeEvent& event) {
    // A builder already at this hexside is only marked, and the early return keeps a second
    // engineer from being reserved.
    if (HexUnit* builder = bridgeWorkerFacing(battle, event.hex, event.direction)) {
        builder->set(PhaseMark::AiReserved);
        return std::nullopt;
    }
    if (battle.isEnemyHex(event.hex)) return std::nullopt;
    const auto farBank = battle.map.neighbor(event.hex, event.direction);
    // Work from the far bank, facing back at the same hexside, counts as well.
    if (farBank && bridgeWorkerFacing(battle, *farBank, event.direction.opposite()) != nullptr) return std::nullopt;

    const auto engineer = reserveNearestEngineer(battle, event.hex, EngineerKind::WithBridge);
    if (!engineer) return std::nullopt;
    if (engineer->hex != event.hex) return marchTo(*engineer, event.hex);

    const HexUnit& unit = mover.unitAt(*engineer);
    // Leaving Travel Mode takes up this call, even ahead of the due turn, so that the engineer is
    // ready when the time comes.
    if (unit.has(Status::TravelMode)) return mover.holdOrDigIn(*engineer);
    if (!isDue(event) || unit.has(anyBridgeWork)) return std::nullopt;
    return workOnBridge(battle, *engineer, event.direction);
}

Attempt ScriptedEngineering::scriptEndBridge(const AiBridgeEvent& event) {
    const auto keepsBridge = [&](const HexUnit& unit, HexDirection direction) {
        return unit.has(Status::HasBridge) && unit.facing == direction && unit.side() == battle.ownSide();
    };

    const UnitStack& stack = battle.stackAt(event.hex);
    for (const HexUnit& unit : stack) {
        // The due test sits inside the loop on purpose: before the turn comes, the units here are
        // passed over, but the far bank below is still looked at.
        if (!isDue(event) || !keepsBridge(unit, event.direction) || unit.has(Status::BridgeOps)) continue;
        if (auto action = workOnBridge(battle, {event.hex, stack.positionOf(unit)}, HexDirection::None)) return action;
    }

    // Engineers on the far bank come over first.
    const auto farBank = battle.map.neighbor(event.hex, event.direction);
    if (!farBank) return std::nullopt;
    for (const HexUnit& unit : battle.stackAt(*farBank)) {
        if (keepsBridge(unit, event.direction.opposite()))
            return marchTo({*farBank, battle.stackAt(*farBank).positionOf(unit)}, event.hex);
    }
    return std::nullopt;
}

Attempt ScriptedEngineering::scriptDemolish(const AiBridgeEvent& event) {
    if (battle.damagedBridgeMasks[event.hex].has(event.direction) || battle.isEnemyHex(event.hex)) return std::nullopt;
    const auto across = battle.map.neighbor(event.hex, event.direction);
    if (across && battle.testHexFlag(*across, HexFlag::BridgeDamaged)) return std::nullopt;

    // Only an unwired bridge hex across the hexside moves the work there. Once it is wired, the
    // work returns to the event's own hex.
    const bool needsWiring =
        across && battle.map.isBridgeHex(*across) && !battle.testHexFlag(*across, HexFlag::BridgeWired);
    const HexCoord workHex = needsWiring ? *across : event.hex;
    const auto engineer = reserveNearestEngineer(battle, workHex, EngineerKind::Any);
    if (!engineer) return std::nullopt;
    if (engineer->hex != workHex) return marchTo(*engineer, workHex);

    // Wiring does not wait for the due turn; only the damage further down does.
    if (battle.map.isBridgeHex(workHex)) return wireBridge(*engineer);
    if (mover.unitAt(*engineer).has(Status::TravelMode)) return mover.holdOrDigIn(*engineer);
    if (!isDue(event)) return std::nullopt;

    Attempt action = attemptDamage(battle, *engineer, event.direction);
    if (action && action->hexsideDirection.isValid() && across) {
        // The route takes in the far side, which has changed too; whoever stands there has not acted.
        action->route.append(*across);
        action->positions.clear();
    }
    return action;
}

Attempt ScriptedEngineering::wireBridge(UnitPlace engineer) {
    const auto [hex, position] = engineer;
    // The status is tested first, so bridgeOperation is not called again for a unit already at it.
    if (mover.unitAt(engineer).has(Status::BridgeOps) || !battle.bridgeOperation(hex, {position}, HexDirection::None))
        return std::nullopt;
    return actionInPlace(battle, bridgeOperationsText, hex, {position});
}

}  // namespace dunmarch

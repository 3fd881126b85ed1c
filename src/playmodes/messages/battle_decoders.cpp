/*
 * Applies received or replayed messages to the local battle and shows their effects on the map. A
 * handler reads its operands from the `MessageReader`, whose state turns false on bad input, and
 * most check it before they touch the battle. Hex messages share `applyHexRecord`, which also
 * keeps the player's selection and the map picture in step. Results are taken as sent, not worked
 * out again, so the messages must be applied in the order they were sent.
 */
#include <ranges>

#include "model/base/value_limits.h"
#include "playmodes/messages/message_decoder.h"
#include "shell/dialogs/report_dialog.h"

namespace dunmarch {
namespace {

/// What the picture of the terrain shows of a hex's state.
auto terrainDamage(const GameState& battle, HexCoord hex) {
    // Only these parts call for a redraw of the whole map when they change. `HexFlag::RailDamaged`
    // is not among them; `applyHexFlagChange` redraws for it.
    return std::tuple(battle.hexFlags[hex] & (HexFlag::Rubble | HexFlag::BridgeDamaged), battle.damagedBridgeMasks[hex],
                      battle.antiTankDitchMasks[hex]);
}

}  // namespace

bool MessageDecoder::finish(const MessageReader& in) {
    // The battle counts as changed only when the message was read without error. Handlers call
    // this either before they apply the operands, as a check, or after reading straight into the
    // battle.
    if (in) frame.markChanged();
    return static_cast<bool>(in);
}

// --- Hexes

bool MessageDecoder::applyHexRecord(MessageReader& in, HexCoord hex, bool takeSpotting) {
    // The caller has just read `hex`; after a failed read it must not be used as an index.
    if (!in) return false;
    const auto damageBefore = terrainDamage(battle, hex);
    const HexCoord hotSpot = frame.hotSpot();
    // The hexes get new records of their units, so the player's selection follows the units, not their places.
    const HexCoord tracked = battle.map.contains(hotSpot) ? hotSpot : hex;
    // If the hot spot is off the map, `hex` stands in for it with an empty selection, so there is
    // always a valid stack to track.
    const TrackedUnits selected(battle.stackAt(tracked),
                                tracked == hotSpot ? frame.selectedPositions() : StackPositions{});
    // The records of one action may come in any order, and those of a move name its units in their new place before
    // or after the old place is emptied: a unit stands where its latest record puts it.
    const std::vector<HexCoord> takenFrom = battle.receiveHexState(in.stream(), hex, takeSpotting, liftedOffTheMap);
    if (terrainDamage(battle, hex) != damageBefore) frame.mapView->redrawAll();
    for (HexCoord other : takenFrom) {
        // The hot spot is left to `refreshCurrentHex` below, which also restores the selection.
        if (other != hotSpot) frame.mapView->redrawHex(other);
    }
    // The current hex is affected in two ways: the record is its own, or the record took units
    // from it. With the hot spot at A, a record that puts a unit from A into B refreshes A as
    // well.
    if (hex == hotSpot || std::ranges::find(takenFrom, hotSpot) != takenFrom.end()) frame.refreshCurrentHex(selected);
    return finish(in);
}

bool MessageDecoder::replaceHex(MessageReader& in, bool takeSpotting) {
    const HexCoord hex = in.hex();
    if (!applyHexRecord(in, hex, takeSpotting)) return false;
    frame.refreshHex(hex);
    return true;
}

bool MessageDecoder::follow(HexCoord hex) {
    // The result tells the caller whether the map went to the hex, so that it can try another one.
    if (!frame.shouldScrollToAction(hex)) return false;
    frame.forceSelectHexAndScroll(hex, ScrollGoal::InView);
    return true;
}

void MessageDecoder::redrawIfVisible(HexCoord hex) {
    if (frame.isActionVisible(hex)) frame.mapView->redrawHex(hex);
}

bool MessageDecoder::applyHexRespot(MessageReader& in) {
    const HexCoord hex = in.hex();
    if (!applyHexRecord(in, hex, /*takeSpotting=*/false)) return false;
    // The record was applied without the sender's spotting, so this computer works out what is
    // seen from the hex.
    battle.spotHex(hex);
    redrawIfVisible(hex);
    follow(hex);
    return true;
}

bool MessageDecoder::applyStackMove(MessageReader& in) {
    const HexCoord from = in.hex();
    if (!applyHexRecord(in, from, /*takeSpotting=*/false)) return false;
    // Read only now: the second coordinate follows the whole record of the first hex in the
    // stream.
    const HexCoord to = in.hex();
    if (!applyHexRecord(in, to, /*takeSpotting=*/false)) return false;
    // Only once both hexes are up to date, so that spotting starts from the stack in its new
    // place.
    battle.spotHex(to);

    redrawIfVisible(from);
    redrawIfVisible(to);
    // The destination is preferred; the starting hex is shown only when the map may not follow to
    // the destination.
    if (!follow(to)) follow(from);
    // An objective is redrawn even if the move itself is hidden from the player, as long as
    // objectives are shown.
    if (battle.objectives[to].isObjective() && frame.mapView->objectivesShown()) frame.mapView->redrawHex(to);
    return true;
}

void MessageDecoder::applyHexFlagChange(MessageReader& in) {
    const HexCoord hex = in.hex();
    if (!in) return;
    battle.setHexFlag(hex, HexFlag::RailDamaged);
    frame.mapView->redrawAll();
}

bool MessageDecoder::applyObjectiveHex(MessageReader& in) {
    const HexCoord hex = in.hex();
    const int value = in.number();
    // Checked before the assignment, so a damaged message leaves the objective as it was.
    if (!finish(in)) return false;
    battle.objectives[hex].value = value;
    const Side owner = battle.objectives[hex].side();
    // The panel is refreshed only when it shows this very hex and the owner does not play under
    // fog.
    if (isSide(owner) && !battle.sidePlaysUnderFog(owner) && hex == frame.hotSpot()) frame.infoPanel->setHex(hex);
    return true;
}

// --- Combat

bool MessageDecoder::applyFireAction(MessageReader& in) {
    // The message carries the whole unit, so the shot can be shown without looking the firer up in
    // the local stack.
    const HexUnit firer = in.unit();
    const HexCoord from = in.hex();
    const HexDirection targetEdge = in.direction();
    const HexCoord target = in.hex();
    // A message without this number counts as false, since an empty optional never equals 1.
    const bool atHelicopter = in.optionalNumber() == 1;
    if (!finish(in)) return false;

    // Must come before the redraw, which draws the line from the last fire. `clearFireLine` takes
    // it away after the effects.
    battle.setLastFire(firer.edgePosition, from, targetEdge, target);
    frame.mapView->redrawFireLine();
    follow(target);
    // Only aircraft can be fired at over the firer's own units.
    if (atHelicopter || battle.occupyingSide(target) == firer.side()) {
        frame.showFireAtHelicopter(firer, from, target);
    } else {
        frame.showFire(firer, from, target);
    }
    frame.clearFireLine(from, target);
    return true;
}

bool MessageDecoder::applyAssaultHex(MessageReader& in) {
    const HexCoord hex = in.hex();
    if (!finish(in)) return false;
    follow(hex);
    frame.showAssaultEffects(hex);
    // The side that is not moving now knows the hex: with side 0 to move, the entry of side 1 is
    // set.
    battle.spotted[otherSide(battle.clock.sideToMove)][hex] = SpotState::Identified;
    return true;
}

void MessageDecoder::applyMineAttackHex(MessageReader& in) {
    const HexCoord hex = in.hex();
    if (!in) return;
    follow(hex);
    frame.showMineEffects(hex, HexDirection::None);
}

void MessageDecoder::applyInterdictionHex(MessageReader& in) {
    const HexCoord hex = in.hex();
    if (!in) return;
    // Unlike `follow`, this does not ask `shouldScrollToAction`: interdiction always moves the map
    // to the hex.
    frame.selectHexAndScroll(hex, ScrollGoal::InView);
    frame.showBombingEffects(hex, /*carpet=*/false);
}

void MessageDecoder::applyAirMissionUnit(MessageReader& in) {
    // Read as bare coordinates, because a target off the map is valid here and stands for an
    // interception.
    const auto target = in.number<HexCoord>();
    HexUnit* record = in.recordOf(battle.airUnits);
    const HexUnit aircraft = in.unit();
    // Both operands are read before the test, so the air unit is replaced whole or not at all.
    if (!in || record == nullptr) return;
    *record = aircraft;

    if (!battle.map.contains(target)) {
        // One coordinate equal to that of `noHex` is enough to mean fighters; {columns, rows}
        // matches neither and means missiles.
        frame.playInterceptionSound(/*byFighters=*/target.x == noHex.x || target.y == noHex.y);
        return;
    }
    frame.playAircraftSound(aircraft);
    frame.selectHexAndScroll(target, ScrollGoal::InView);
    // Reconnaissance flights, and aircraft with no strength left, are heard and followed but drop
    // no bombs.
    if (!aircraft.is(UnitType::ReconAircraft) && aircraft.strength != 0) {
        frame.showBombingEffects(target, /*carpet=*/aircraft.is(UnitType::HeavyBomber));
    }
}

bool MessageDecoder::applyLossTablesUpdate(MessageReader& in) {
    battle.readLossTables(in.stream());
    return finish(in);
}

bool MessageDecoder::applyUnitListAppend(MessageReader& in) {
    HexUnit unit = in.unit();
    if (!in) return false;
    // Or it would go back to the sender with the next losses here.
    unit.set(Status::EliminationSent);
    battle.eliminatedUnits.append(std::move(unit));
    return true;
}

void MessageDecoder::applyReportText(std::string_view text) {
    if (frame.isNetworkPlay()) {
        // In network play the text goes to a standing window, so play is not held up; a replay
        // shows a box that waits for the player.
        frame.networkReport->setReport(text, {});
    } else if (frame.playMode != PlayMode::Recording) {
        frame.showReplayReport(text);
    }
}

// --- Orders

void MessageDecoder::applyAiOrderSet(MessageReader& in) {
    const OobEntry* organization = in.entry();
    const HexCoord target = in.hex();
    const ExistingOrder existing = in.number<bool>() ? ExistingOrder::Replace : ExistingOrder::Keep;
    if (in) battle.orderOrganization(*organization, target, existing);
}

void MessageDecoder::applyAiOrderDelete(MessageReader& in) {
    if (const OobEntry* organization = in.entry()) battle.deleteOrder(*organization);
}

// Replaces all attachments of one side by the sender's list: the old ones are undone, then the new
// ones are read and applied in turn. The other side's are not touched. With a count of 0 the side
// simply returns to its original organization.
void MessageDecoder::applyCorpsAttachments(MessageReader& in) {
    const Side side = in.side();
    int count = in.number();
    if (!finish(in)) return;

    const auto isOfSide = [side](const CorpsAttachment& attachment) {
        return attachment.entry != nullptr && attachment.entry->side() == side;
    };
    // The latest first: an entry may have been moved more than once.
    for (const CorpsAttachment& attachment : battle.corpsAttachments | std::views::reverse) {
        if (isOfSide(attachment)) attachment.revert();
    }
    battle.corpsAttachments.remove_if(isOfSide);
    for (CorpsAttachment attachment; count > 0 && attachment.read(in.stream(), battle.orderOfBattle); --count) {
        // Only an attachment that took effect is kept, so the list holds just what the next
        // message will have to revert.
        if (isOfSide(attachment) && attachment.apply()) battle.corpsAttachments.append(attachment);
    }
    frame.mapView->redrawAll();
}

bool MessageDecoder::applyArrivedGroupPlaced(MessageReader& in) {
    const ReinforcementGroup* group = in.recordOf(battle.placementList());
    if (group == nullptr) return false;
    // Before the unlinking, after which `group` must not be used.
    frame.playLandingSound(group->placementFlags);
    battle.placementList().unlink(*group);
    return finish(in);
}

// --- The start of a phase

bool MessageDecoder::applyReinforcementArrived(MessageReader& in) {
    if (const auto* reinforcement = in.recordOf(battle.scheduledReinforcements))
        battle.moveGroupToArrived(*reinforcement);
    return finish(in);
}

bool MessageDecoder::applyReleaseApplied(MessageReader& in) {
    // Only the event is removed; this handler does nothing to the units it concerned.
    if (const ReleaseEvent* release = in.recordOf(battle.releaseEvents)) battle.releaseEvents.unlink(*release);
    return finish(in);
}

bool MessageDecoder::applyWithdrawalPending(MessageReader& in) {
    // The event stays in the list, and its percentage of 100 marks the withdrawal as pending.
    if (WithdrawalEvent* withdrawal = in.recordOf(battle.withdrawalEvents)) withdrawal->percent = 100;
    return finish(in);
}

bool MessageDecoder::applyUnitListRemove(MessageReader& in) {
    // The later units move up one position, and the next message must already count with that.
    if (const HexUnit* unit = in.recordOf(battle.eliminatedUnits)) battle.eliminatedUnits.unlink(*unit);
    return finish(in);
}

void MessageDecoder::applyUnitRecordUpdate(MessageReader& in) {
    HexUnit* record = in.recordOf(battle.airUnits);
    // Read even when no record was found, as the unit follows the position in the message.
    const HexUnit aircraft = in.unit();
    if (in && record != nullptr) *record = aircraft;
}

void MessageDecoder::applySupplyVariationApplied(MessageReader& in) {
    const SupplyVariation* variation = in.recordOf(battle.supplyVariations);
    if (variation == nullptr) return;
    battle.applySupplyVariation(*variation);
    frame.refreshCurrentHex();
    frame.markChanged();
}

// Carries out the sender's choice. A strategy of 0 or a missing number, which becomes -1, finds
// none, since positions count from 1: nothing is scheduled, but the decision is still used up.
void MessageDecoder::applyStrategyDecisionTaken(MessageReader& in) {
    const StrategyDecision* decision = in.recordOf(battle.strategyDecisions);
    if (decision == nullptr) return;
    // Nothing is rolled here: the sender goes on to say which of the operations arrived.
    if (const Strategy* strategy = decision->strategies.atPosition(in.optionalNumber().value_or(-1))) {
        battle.scheduledReinforcements.appendAll(strategy->operations);
    }
    // Last, because `strategy` points into the decision.
    battle.strategyDecisions.unlink(*decision);
    frame.markChanged();
}

void MessageDecoder::applyWeatherState(MessageReader& in) {
    const GroundCondition condition = in.groundCondition();
    const int visibility = in.number();
    const int trend = in.number();
    if (!in) return;
    battle.groundCondition = condition;
    // Visibility cannot be negative but its trend can: a received visibility of -3 becomes 0,
    // while the trend is limited to the same distance on both sides of zero.
    battle.visibility = std::clamp(visibility, 0, maxRating);
    battle.visibilityTrend = std::clamp(trend, -maxRating, maxRating);
    frame.mapView->setGroundCondition(condition, MapView::Redraw::Now);
    frame.updateStatusBar();
}

void MessageDecoder::applySideText(MessageReader& in) {
    const Side side = in.side();
    // The text is read and shown only at a computer that plays the addressed side.
    if (in && side == frame.localSide) frame.showCommandReport(in.text(), side);
}

// --- The whole battle

bool MessageDecoder::applyFullBattle(MessageReader& in) {
    const Side senderSide = in.side();
    if (!in) return false;
    // Taken before `localSide` changes below.
    const bool sameSide = isSenderOnLocalSide();
    const Side side = sameSide ? senderSide : otherSide(senderSide);
    // The exchange yields the former side, so the roster is swapped only on a real change. If an
    // opponent reports side 0 while this computer also plays 0, `side` becomes 1 and the players
    // are swapped.
    if (std::exchange(frame.localSide, side) != side) frame.players.swapSides();

    // During a replay the battle keeps the recording's version, which its later messages need;
    // `closeReplay` sets the latest one.
    if (!frame.readForeignBattle(in.stream(), /*upgrade=*/!frame.isReplaying())) return false;
    // Noted before both sides are made manual and the fog is converted.
    const bool wasFogged = battle.sidePlaysUnderFog(side);
    if (frame.isReplaying()) {
        // Both sides are set to manual, so that the recording alone moves the units.
        for (Side watched : bothSides) battle.setManual(watched);
    }
    if (!sameSide) frame.takeFogFromOtherSide(wasFogged);
    frame.pbemControlEnded = false;
    return frame.onBattleLoaded();
}

}  // namespace dunmarch

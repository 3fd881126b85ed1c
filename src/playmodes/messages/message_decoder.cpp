/*
 * Turns a received or recorded message into a change of the battle or the session. A message first
 * passes a check of who may send it, then its first character picks the handler, which reads the
 * remaining fields through a MessageReader. The result matters to a replay: go on, pause to show
 * the action, or stop. Handlers that return nothing cannot stop it.
 */
#include "playmodes/messages/message_decoder.h"

#include "platform/network/direct_play_transport.h"
#include "playmodes/messages/senders.h"

namespace dunmarch {

// The empty message is turned away first, because both this check and applyMessage read its first
// character. Without a transport there is no sender to judge, so only session messages are
// refused. With one, the answer depends on the sender, the host and the side to move.
bool MessageDecoder::isAcceptable(std::string_view message) const {
    if (message.empty()) return false;
    if (!frame.transport) return !isSessionMessage(static_cast<GameMessageKind>(message.front()));
    return maySend(sender, message, {frame.players, frame.transport->hostPlayerId(), battle.clock.sideToMove});
}

MessageDecoder::Result MessageDecoder::apply(std::string_view message) {
    // A refused message counts as Done, so a replay goes on past it, and the hook below does not
    // run for it.
    if (!isAcceptable(message)) return Result::Done;
    const Result result = applyMessage(message);
    if (afterEachMessage) afterEachMessage(message, battle);
    return result;
}

MessageDecoder::Result MessageDecoder::applyMessage(std::string_view message) {
    // The check in apply has ruled out an empty message, so substr(1) cannot throw. A message of
    // one character, such as PhaseEnd, leaves no fields.
    const std::string_view fields = message.substr(1);
    MessageReader in(fields, battle);
    const auto done = [](bool applied) { return applied ? Result::Done : Result::Failed; };
    const auto shown = [](bool applied) { return applied ? Result::Shown : Result::Failed; };

    using enum GameMessageKind;
    switch (static_cast<GameMessageKind>(message.front())) {
        case StackMove: return shown(applyStackMove(in));
        case FireAction: return shown(applyFireAction(in));
        case AssaultHex: return shown(applyAssaultHex(in));
        // These two handlers report no failure, so the replay pauses even if a bad field made them
        // skip the message.
        case MineAttackHex: applyMineAttackHex(in); return Result::Shown;
        case InterdictionHex: applyInterdictionHex(in); return Result::Shown;

        case HexUpdate: return done(applyHexUpdate(in));
        case HexMarkedUpdate: return done(applyHexMarkedUpdate(in));
        case HexRespot: return done(applyHexRespot(in));
        case ObjectiveHex: return done(applyObjectiveHex(in));
        case LossTablesUpdate: return done(applyLossTablesUpdate(in));
        case UnitListAppend: return done(applyUnitListAppend(in));
        case UnitListRemove: return done(applyUnitListRemove(in));
        case ArrivedGroupPlaced: return done(applyArrivedGroupPlaced(in));
        case ReinforcementArrived: return done(applyReinforcementArrived(in));
        case ReleaseApplied: return done(applyReleaseApplied(in));
        case WithdrawalPending: return done(applyWithdrawalPending(in));
        case FullBattle: return done(applyFullBattle(in));

        case HexFlagChange: applyHexFlagChange(in); break;
        case AirMissionUnit: applyAirMissionUnit(in); break;
        // Gets the raw text rather than the reader, as do ChatText and EncryptionKey below.
        case ReportText: applyReportText(fields); break;
        case AiOrderSet: applyAiOrderSet(in); break;
        case AiOrderDelete: applyAiOrderDelete(in); break;
        case CorpsAttachments: applyCorpsAttachments(in); break;
        case UnitRecordUpdate: applyUnitRecordUpdate(in); break;
        case SupplyVariationApplied: applySupplyVariationApplied(in); break;
        case StrategyDecisionTaken: applyStrategyDecisionTaken(in); break;
        case WeatherState: applyWeatherState(in); break;
        case SideText: applySideText(in); break;
        case PhaseEnd: frame.endPhaseAsTold(); break;

        case ChatText: applyChatText(fields); break;
        case EncryptionKey: applyEncryptionKey(fields); break;
        case PlayerAnnounce: applyPlayerAnnounce(in); break;
        case PlayerAssignment: applyPlayerAssignment(in); break;
        case OrgAssignments: applyOrgAssignments(in); break;
        case PlayerChangedSide: applyPlayerChangedSide(in); break;
        case PlayerReady: applyPlayerReady(in); break;
        case CommanderChange: applyCommanderChange(in); break;
        case SwitchSides: applySwitchSides(); break;
        case TimerSet: applyTimerSet(in); break;
        case TimerWarning: applyTimerWarning(); break;
    }
    // Reached by the kinds that break, and by a character that matches no case: an unknown kind is
    // skipped and does not stop a replay.
    return Result::Done;
}

}  // namespace dunmarch

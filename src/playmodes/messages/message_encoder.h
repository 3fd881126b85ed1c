/*
 * Offers the game one call for each kind of message and hides how it is written and where it goes.
 * Simple kinds pass their fields to send, which puts them behind the kind's character and
 * addresses all players. Kinds with lists, states or a chosen addressee build on start and call
 * the channel themselves. The field order here has to match the order in which the decoder's
 * handlers read.
 */
#pragma once

#include <functional>
#include <sstream>
#include <string_view>

#include "ai/game_state.h"
#include "playmodes/messages/game_message_kind.h"
#include "playmodes/network/player_roster.h"

namespace dunmarch {

/// Writes each kind of message and hands it to a channel. A position counts from 1 in one of the battle's lists.
class MessageEncoder {
public:
    /// The addressee is `allPlayers`, unless the message is meant for one.
    using Channel = std::function<void(std::string_view message, PlayerId to)>;

    // Keeps a reference to the battle, which therefore has to outlive the encoder.
    MessageEncoder(GameState& state, Channel channel) : battle(state), channel(std::move(channel)) {}

    // --- Hexes

    void sendHexUpdate(HexCoord hex) { sendHex(Kind::HexUpdate, hex); }
    // The decoder takes over the spotting from this kind, but not from HexUpdate.
    void sendHexMarkedUpdate(HexCoord hex) { sendHex(Kind::HexMarkedUpdate, hex); }
    void sendHexRespot(HexCoord hex) { sendHex(Kind::HexRespot, hex); }
    void sendHexArea(HexCoord hex);
    void sendMarkedHexes(const PairList& hexes);
    void sendStackMove(HexCoord from, HexCoord to);
    // Carries the position alone, not the state of the hex.
    void sendHexFlagChange(HexCoord hex) { send(Kind::HexFlagChange, hex); }
    void sendObjectiveHex(HexCoord hex);

    // --- Combat

    void sendFireAction(const HexUnit& firer, HexCoord from, HexDirection direction, HexCoord target,
                        bool atHelicopter) {
        send(Kind::FireAction, firer, from, direction, target, atHelicopter);
    }
    void sendAssaultHex(HexCoord hex) { send(Kind::AssaultHex, hex); }
    void sendMineAttackHex(HexCoord hex) { send(Kind::MineAttackHex, hex); }
    void sendInterdictionHex(HexCoord hex) { send(Kind::InterdictionHex, hex); }
    void sendAirMissionUnit(HexCoord target, int position, const HexUnit& aircraft) {
        send(Kind::AirMissionUnit, target, position, aircraft);
    }
    void sendLossTablesUpdate();
    /// One message for each eliminated unit that the others do not know of.
    void sendUnitListAppends();
    // The text is the last field, so it may contain blanks. A bar in it turns into a blank once
    // the message is recorded.
    void sendReportText(std::string_view text) { send(Kind::ReportText, text); }

    // --- Orders and events

    void sendAiOrderSet(const OobEntry& organization, HexCoord target, ExistingOrder existing) {
        // The organization travels as its id, which the receiver looks up in its own order of
        // battle. The last field is true only for Replace.
        send(Kind::AiOrderSet, organization.id, target, existing == ExistingOrder::Replace);
    }
    void sendAiOrderDelete(const OobEntry& organization) { send(Kind::AiOrderDelete, organization.id); }
    void sendCorpsAttachments(Side side);
    void sendArrivedGroupPlaced(int position) { send(Kind::ArrivedGroupPlaced, position); }
    void sendReinforcementArrived(int position) { send(Kind::ReinforcementArrived, position); }
    void sendReleaseApplied(int position) { send(Kind::ReleaseApplied, position); }
    void sendWithdrawalPending(int position) { send(Kind::WithdrawalPending, position); }
    // Positions are counted at the moment of sending. Once the record at position 3 is gone, the
    // former fourth is the third, so a position worked out before a removal may name another
    // record after it.
    void sendUnitListRemove(int position) { send(Kind::UnitListRemove, position); }
    void sendUnitRecordUpdate(int position, const HexUnit& aircraft) {
        send(Kind::UnitRecordUpdate, position, aircraft);
    }
    void sendSupplyVariationApplied(int position) { send(Kind::SupplyVariationApplied, position); }
    void sendStrategyDecisionTaken(int decision, int strategy);
    void sendWeatherState() {
        // The values come from the battle, so it must already hold the new weather when this is
        // called.
        send(Kind::WeatherState, battle.groundCondition, battle.visibility, battle.visibilityTrend);
    }
    void sendSideText(Side side, std::string_view text) { send(Kind::SideText, side, text); }
    void sendPhaseEnd() { send(Kind::PhaseEnd); }
    void sendFullBattle(Side localSide, PlayerId to = allPlayers);

    // --- The network session

    void sendChatText(bool sideOnly, bool sameSideAsHost, std::string_view line);
    void sendEncryptionKey(std::string_view key) { send(Kind::EncryptionKey, key); }
    void sendPlayerAnnounce(PlayerId id, Side side, std::string_view name) {
        // Here the id precedes the side, while sendPlayerChangedSide writes the side first. Both
        // are numbers, so a mix-up need not show as a bad field.
        send(Kind::PlayerAnnounce, id, side, name);
    }
    void sendPlayerAssignment(Side side, const PlayerEntry& player, PlayerId to = allPlayers);
    void sendOrgAssignments(Side side, const PlayerEntry& player, PlayerId to = allPlayers);
    void sendPlayerChangedSide(Side side, PlayerId id, std::string_view name) {
        send(Kind::PlayerChangedSide, side, id, name);
    }
    void sendPlayerReady(PlayerId id) { send(Kind::PlayerReady, id); }
    void sendCommanderChange(int position, Side side) { send(Kind::CommanderChange, position, side); }
    void sendSwitchSides() { send(Kind::SwitchSides); }
    // Uses the channel directly, because send has no way to address a single player.
    void sendTimerSet(int minutes, PlayerId to = allPlayers) { channel(start(Kind::TimerSet, minutes).view(), to); }
    void sendTimerWarning() { send(Kind::TimerWarning); }

private:
    using Kind = GameMessageKind;

    // Returns the stream still open, so that a caller can append a list or a state. With no fields
    // the message is the character alone: sendPhaseEnd gives "p".
    template <class... Fields>
    static std::ostringstream start(Kind kind, const Fields&... fields) {
        std::ostringstream out;
        out << static_cast<char>(kind);
        if constexpr (sizeof...(fields) > 0) writeFields(out, fields...);
        return out;
    }
    template <class... Fields>
    void send(Kind kind, const Fields&... fields) {
        // The view points into a temporary stream that lives only until this statement ends. A
        // channel that keeps the message for later has to copy it.
        channel(start(kind, fields...).view(), allPlayers);
    }
    void sendHex(Kind kind, HexCoord hex);

    // Not const, because sending eliminated units sets their EliminationSent status.
    GameState& battle;
    Channel channel;
};

}  // namespace dunmarch

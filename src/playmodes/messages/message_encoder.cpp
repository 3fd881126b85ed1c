/*
 * Composes the messages that need more than a fixed list of fields: hex states, counted lists,
 * loss tables and the whole battle. Each is built in a string stream from the battle as it stands
 * at the call, then handed to the channel. The EliminationSent status links the unit appends with
 * the full battle, so that an eliminated unit is not sent twice.
 */
#include "playmodes/messages/message_encoder.h"

namespace dunmarch {

void MessageEncoder::sendHex(Kind kind, HexCoord hex) {
    // A hex off the map sends nothing, so callers need not check it first.
    if (!battle.map.contains(hex)) return;
    auto out = start(kind, hex);
    battle.writeHexState(out << ' ', hex);
    channel(out.view(), allPlayers);
}

void MessageEncoder::sendHexArea(HexCoord hex) {
    sendHexUpdate(hex);
    for (auto [direction, next] : battle.map.neighbors(hex)) {
        // A neighbour that the enemy has identified goes out as a marked update, from which the
        // receiver also takes the spotting. The centre hex goes as a plain update, without it.
        sendHex(battle.isSpottedByEnemy(next) == SpotState::Identified ? Kind::HexMarkedUpdate : Kind::HexUpdate, next);
    }
}

void MessageEncoder::sendMarkedHexes(const PairList& hexes) {
    for (HexCoord hex : hexes) sendHexMarkedUpdate(hex);
}

// Both hexes travel in one message, the origin with its state first and the destination on the
// next line, so a receiver never has only half of the move.
void MessageEncoder::sendStackMove(HexCoord from, HexCoord to) {
    auto out = start(Kind::StackMove, from);
    battle.writeHexState(out << ' ', from);
    battle.writeHexState(out << '\n' << to << ' ', to);
    channel(out.view(), allPlayers);
}

void MessageEncoder::sendObjectiveHex(HexCoord hex) {
    // Only exit objectives are sent; for another hex the call does nothing.
    if (battle.objectives[hex].isExit()) send(Kind::ObjectiveHex, hex, battle.objectives[hex].value);
}

void MessageEncoder::sendLossTablesUpdate() {
    auto out = start(Kind::LossTablesUpdate);
    battle.writeLossTables(out);
    channel(out.view(), allPlayers);
}

void MessageEncoder::sendUnitListAppends() {
    for (HexUnit& unit : battle.eliminatedUnits) {
        // The status makes repeated calls harmless: with three eliminated units, one already
        // marked, two messages go out, and none on the next call.
        if (unit.has(Status::EliminationSent)) continue;
        send(Kind::UnitListAppend, unit);
        unit.set(Status::EliminationSent);
    }
}

void MessageEncoder::sendCorpsAttachments(Side side) {
    const auto isOfSide = [side](const CorpsAttachment& attachment) { return attachment.entry->side() == side; };
    // The count precedes the entries and uses the same test as the loop, so the two agree. A side
    // without attachments still sends a count of 0.
    auto out = start(Kind::CorpsAttachments, side, std::ranges::count_if(battle.corpsAttachments, isOfSide));
    for (const CorpsAttachment& attachment : battle.corpsAttachments) {
        if (isOfSide(attachment)) out << ' ' << attachment;
    }
    channel(out.view(), allPlayers);
}

void MessageEncoder::sendStrategyDecisionTaken(int decision, int strategy) {
    // A strategy of 0 or less is left out: decision 4 with strategy 0 sends the 4 alone.
    if (strategy > 0) {
        send(Kind::StrategyDecisionTaken, decision, strategy);
    } else {
        send(Kind::StrategyDecisionTaken, decision);
    }
}

void MessageEncoder::sendFullBattle(Side localSide, PlayerId to) {
    // Its writer refuses such a battle, and a battle without its text would leave the others with an empty one.
    if (battle.unitStandingTwice() != nullptr) return;
    // The text holds every eliminated unit, so none may be sent again; those who do not get the text need them first.
    if (to != allPlayers) sendUnitListAppends();
    // Matters when the text goes to all players, since no appends were sent then. For a single
    // addressee the call above has already marked these units.
    for (HexUnit& unit : battle.eliminatedUnits) unit.set(Status::EliminationSent);

    auto out = start(Kind::FullBattle, localSide);
    battle.writeState(out << '\n');
    channel(out.view(), to);
}

void MessageEncoder::sendChatText(bool sideOnly, bool sameSideAsHost, std::string_view line) {
    send(Kind::ChatText, joinText(sideOnly ? '1' : '0', sameSideAsHost ? '1' : '0', line));
}

void MessageEncoder::sendPlayerAssignment(Side side, const PlayerEntry& player, PlayerId to) {
    // The name comes last, because it may contain blanks and the reader takes a name up to the end
    // of the line.
    channel(start(Kind::PlayerAssignment, side, player.playerId, player.name).view(), to);
}

void MessageEncoder::sendOrgAssignments(Side side, const PlayerEntry& player, PlayerId to) {
    // The number of organizations comes before their ids, one to a line; a player with none sends
    // 0.
    auto out = start(Kind::OrgAssignments, side, player.playerId, player.organizations.size());
    for (int id : player.organizations) out << '\n' << id;
    channel(out.view(), to);
}

}  // namespace dunmarch

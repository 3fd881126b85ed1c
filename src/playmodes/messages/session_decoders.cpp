/*
 * Applies messages about the session to the frame: chat, key, roster, ready flags, sides and
 * timer. Handlers that take a reader pull their fields in the order they were written and test it
 * before they change anything, so a message cut short is dropped. The changes themselves are
 * mostly left to frame methods, which also refresh what depends on the roster.
 */
#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "playmodes/dialogs/comm_dialog.h"
#include "playmodes/messages/message_decoder.h"

namespace dunmarch {

// The host is judged by the flag kept in the frame, other players by the roster. An unlisted
// sender gets noSide, which matches neither playing side.
bool MessageDecoder::isSenderOnLocalSide() const {
    if (!frame.transport) return false;
    if (sender == frame.transport->hostPlayerId()) return frame.sameSideAsHost;
    return frame.players.sideOf(sender) == frame.localSide;
}

void MessageDecoder::applyChatText(std::string_view fields) {
    if (fields.size() < 2) return;
    // Two flags precede the text. "10hello" appears only where the player is not on the host's
    // side, "11hello" only where he is, and "00hello" or "01hello" everywhere.
    const bool sideOnly = fields[0] == '1';
    const bool fromHostSide = fields[1] == '1';
    if (sideOnly && fromHostSide != frame.sameSideAsHost) return;
    frame.commDialog->appendChat(fields.substr(2));
    if (frame.mapView->beepOnError) beep();
}

void MessageDecoder::applyEncryptionKey(std::string_view key) {
    frame.battleKey = key;
    frame.onEncryptionKeyReceived();
}

void MessageDecoder::applyPlayerAnnounce(MessageReader& in) {
    const PlayerId id = in.number();
    // A caller does not yet know which side the host plays, and names his own as if that were side 0.
    const bool joinsHost = in.side() == 0;
    if (!in || frame.playMode != PlayMode::NetworkHost) return;
    // When the host plays side 1, a caller who names side 0 is put on side 1, and one who names
    // side 1 is put on side 0.
    frame.addPlayer(in.name(), joinsHost ? frame.localSide : otherSide(frame.localSide), id);
}

void MessageDecoder::applyPlayerAssignment(MessageReader& in) {
    const Side side = in.side();
    const PlayerId id = in.number();
    if (!in) return;
    // Must come before addPlayer, which compares the player's side with localSide and refreshes
    // the controls from it.
    if (id == frame.localPlayerId()) frame.localSide = side;
    frame.addPlayer(in.name(), side, id);
}

void MessageDecoder::applyOrgAssignments(MessageReader& in) {
    const Side side = in.side();
    const PlayerId id = in.number();
    std::vector<int> organizations;
    // The loop also ends when the reader fails, so a count too large for the message can't run on.
    // Entries that resolve to null are skipped, and a count of 0 gives an empty list, which takes
    // everything from the player.
    for (int count = in.number(); count > 0 && in; --count) {
        if (const OobEntry* entry = in.entry()) organizations.push_back(entry->id);
    }
    if (in) frame.setPlayerOrganizations(id, side, std::move(organizations));
}

void MessageDecoder::applyPlayerChangedSide(MessageReader& in) {
    const Side side = in.side();
    const PlayerId id = in.number();
    if (in) frame.onPlayerChangedSide(side, id, in.name());
}

void MessageDecoder::applyPlayerReady(MessageReader& in) {
    const PlayerId id = in.number();
    if (in) frame.setPlayerReady(id);
}

void MessageDecoder::applyCommanderChange(MessageReader& in) {
    const int position = in.number();
    const Side side = in.side();
    if (in) frame.makeCommander(position, side);
}

void MessageDecoder::applySwitchSides() {
    // The local side and the roster flip together, so the local player stays in the list of his
    // own side and everyone keeps the same partners.
    frame.localSide = otherSide(frame.localSide);
    frame.swapRosterSides();
    frame.updateTurnTimer();
}

void MessageDecoder::applyTimerSet(MessageReader& in) {
    const int minutes = in.number();
    // Zero is valid and cancels the timer.
    if (!in || minutes < 0) return;
    frame.timerMinutes = minutes;
    frame.updateTurnTimer();
    showMessage(&frame,
                minutes == 0 ? "Timer has been canceled" : joinText("Timer has been set to ", minutes, " minutes"),
                "Timer Message");
}

}  // namespace dunmarch

/*
 * Judges a message by the kind letter at its front and by who sent it. One function tells session
 * kinds from battle kinds; the other weighs the sender against the host, the roster and the side
 * to move. Nothing is changed here, and the answer holds just for the roles passed in with the
 * call.
 */
#include "playmodes/messages/senders.h"

#include <sstream>

#include "model/base/text_stream.h"

namespace dunmarch {
namespace {

/// -1, which is no side and no player, when there is none.
int firstField(std::string_view message) {
    // Leaves out the kind letter. substr would throw on an empty message, so maySend turns those
    // away first.
    std::istringstream in{std::string(message.substr(1))};
    int value = -1;
    readField(in, value);
    return value;
}

}  // namespace

bool isSessionMessage(GameMessageKind kind) {
    using enum GameMessageKind;
    // A kind left out of this list counts as part of the battle, so a new session kind has to be
    // added here.
    return isAnyOf(kind, TimerSet, TimerWarning, ChatText, EncryptionKey, PlayerAssignment, PlayerAnnounce, PlayerReady,
                   PlayerChangedSide, CommanderChange, OrgAssignments, SwitchSides);
}

bool maySend(PlayerId sender, std::string_view message, const SessionRoles& roles) {
    if (message.empty()) return false;
    const bool isHost = sender == roles.host;
    const bool isListed = isSide(roles.players.sideOf(sender));

    using enum GameMessageKind;
    switch (static_cast<GameMessageKind>(message.front())) {
        case ChatText:
        case EncryptionKey: return true;

        case TimerSet:
        case PlayerAssignment:
        case SwitchSides:
        case PlayerChangedSide:
        case CommanderChange: return isHost;

        // The first field is a side here, so a Commander can assign within his own side but not
        // the other.
        case OrgAssignments: return isHost || roles.players.isCommander(sender, firstField(message));
        // The sender must name himself, and one who is already on the roster can't announce
        // himself again.
        case PlayerAnnounce: return firstField(message) == sender && !isListed;
        case PlayerReady: return firstField(message) == sender;

        case PhaseEnd:
        case TimerWarning:
        case WeatherState:
        case UnitListRemove:
        case UnitRecordUpdate:
        case SupplyVariationApplied:
        case WithdrawalPending:
        case SideText:
        // Being the host gives no right to these; the sender must be first in the list of the side
        // to move.
        case ReleaseApplied: return roles.players.isCommander(sender, roles.sideToMove);

        // Whichever side is to move: an action can cross a phase end, and a resync is for copies that disagree.
        default: return isHost || isListed;
    }
}

}  // namespace dunmarch

#pragma once

#include "playmodes/messages/game_message_kind.h"
#include "playmodes/network/player_roster.h"

namespace dunmarch {

/// Who is who in a network session, at the moment a message is applied.
struct SessionRoles {
    const PlayerRoster& players;
    PlayerId host = 0;
    Side sideToMove = 0;
};

/// The message is about the session, not the battle, and so has no place in a recording or a turn file.
bool isSessionMessage(GameMessageKind kind);
/// Whether the message, kind letter included, is one that this member of the session may send.
bool maySend(PlayerId sender, std::string_view message, const SessionRoles& roles);

}  // namespace dunmarch

#pragma once

#include <optional>
#include <string>

#include "platform/network/transport_types.h"

// Where a session takes place: the player says, or a lobby does.
namespace dunmarch {

/// These two propose the former answer. Nothing after Cancel.
std::optional<Endpoint> askWhereToHost();
std::optional<Endpoint> askWhereToCall();

struct LobbySettings {
    bool createsSession = false;
    Endpoint endpoint;
    std::string playerName;
};

/// Reads "host 192.168.1.5:4700 Ann Lee" or "join [::1]:4700 Bob". Commas may stand between the three.
std::optional<LobbySettings> parseLobbySettings(const std::string& text);

}  // namespace dunmarch

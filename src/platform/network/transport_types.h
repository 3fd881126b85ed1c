#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace dunmarch {

/// Given out by the host, from 1 upward, and never twice in a session.
using PlayerId = std::int32_t;
/// As an addressee: every player but the sender.
inline constexpr PlayerId allPlayers = 0;

struct Endpoint {
    /// A name or a numeric address. A host listens on this address, or on all of its addresses when it is empty.
    std::string address;
    /// A host that is given 0 takes any free port.
    std::uint16_t port = 0;
};

/// A way to reach other computers.
struct ConnectionRecord {
    std::string name;
    /// When it is not set, the player is asked.
    std::optional<Endpoint> endpoint;
};

/// A session that a host offers.
struct SessionRecord {
    std::string name;
    Endpoint endpoint;
};

struct TransportMessage {
    enum class Kind {
        Data,          ///< `player` sent `text`.
        PlayerJoined,  ///< `player`, named `text`, joined after this computer did.
        PlayerLeft,    ///< `player`, named `text`, left or was dropped.
        HostChanged,   ///< `player`, who may be the local one, took over. Follows the former host's `PlayerLeft`.
        SessionLost    ///< Follows the host's `PlayerLeft` when nobody takes over. Nothing comes after it.
    };

    Kind kind = Kind::Data;
    /// Stamped by the host: a peer cannot forge it.
    PlayerId player = 0;
    std::string text;

    bool operator==(const TransportMessage&) const = default;
};

struct TransportTimeouts {
    /// For reaching a host and being admitted.
    std::chrono::milliseconds connecting{8'000};
    /// A link on which nothing arrives for this long, not even the other end's sign of life, is dropped.
    std::chrono::milliseconds silence{30'000};
};

}  // namespace dunmarch

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/network/transport_types.h"

namespace dunmarch {

/// A caller opens with `Hello`, and after the `Offer` sends `Join` or `Rejoin`, or hangs up.
enum class FrameKind : std::uint8_t {
    Hello = 1,  ///< `text` identifies the application.
    Offer,      ///< `text` names the session; `hostMigrates`.
    Join,       ///< `text` names the caller; `standby.port`; `ticket` is the digest of the caller's secret.
    Rejoin,     ///< To a new host: `player`, with the secret itself as `ticket`.
    Member,     ///< To a new caller, for each player before it: `player`, `text`, `standby` and the digest.
    Welcome,    ///< `player` is the new caller's id.
    Joined,     ///< Like `Member`, for a player who comes later.
    Left,       ///< `player`.
    Data,       ///< `text`. `player` is the addressee on the way to the host, and the sender on the way from it.
    Ping        ///< A sign of life.
};

/// What travels on a link. On the wire, little-endian: the length of the rest (4 bytes), kind (1), player (4),
/// `hostMigrates` (1), port (2), and address, ticket and text, each after its length (4).
struct Frame {
    FrameKind kind = FrameKind::Ping;
    PlayerId player = 0;
    std::string text;
    bool hostMigrates = false;
    /// Where the player will listen if it becomes the host.
    Endpoint standby;
    std::string ticket;
};

/// The others see no more of a name.
inline constexpr std::size_t maxPlayerNameLength = 256;
inline constexpr std::size_t maxFrameLength = 64 << 20;
/// Leaves room for the other fields of a frame.
inline constexpr std::size_t maxMessageLength = maxFrameLength - 64;

std::string encodeFrame(const Frame& frame);

/// Cuts the bytes of a link, however they arrive, into frames.
class FrameParser {
public:
    /// A longer frame breaks the link.
    std::size_t lengthLimit = maxFrameLength;

    void append(std::string_view bytes);
    /// Nothing when the next frame is not whole yet, or the link is broken.
    std::optional<Frame> next();
    /// Something that is no frame has arrived. This is final.
    bool broken() const { return isBroken; }

private:
    std::string buffer;
    std::size_t consumed = 0;
    bool isBroken = false;
};

}  // namespace dunmarch

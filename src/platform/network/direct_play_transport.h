#pragma once

#include <QObject>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/callback.h"
#include "platform/network/transport_types.h"
#include "platform/worker_thread.h"

namespace dunmarch {

class Session;
struct Admission;

/// One network session over TCP. The host listens and relays, so all players get the messages whole and in one order.
/// Relaying and signs of life go on however busy the program is. Nothing is encrypted, and there is no password.
///
/// Use: `create`, then `hostSession`, or `enumSessions` and `joinSession`, or `startFromLobby`. Each waits for its
/// result, and fails before `create` and after `close`.
class DirectPlayTransport : public QObject {
public:
    /// `onMessages` is called from the event loop (also that of a modal box) when messages wait; one call may stand for
    /// several. It may destroy the transport. Only programs with the same `applicationGuid` meet.
    DirectPlayTransport(Callback onMessages, std::string_view applicationGuid, TransportTimeouts timeouts = {});
    /// Closes the session.
    ~DirectPlayTransport() override;

    bool create();
    /// Sends what is still waiting, and leaves the session.
    void close();

    /// The one connection, "TCP/IP"; none before `create`.
    std::vector<ConnectionRecord> enumConnections() const;

    /// Asks for the port in "AddressDialog" (field "port"), unless the connection has an endpoint.
    bool hostSession(std::string_view sessionName, std::string_view playerName, const ConnectionRecord& connection);
    /// Asks likewise for "address" and "port". The list is empty when no host of this program answers there.
    std::optional<std::vector<SessionRecord>> enumSessions(const ConnectionRecord& connection);
    /// The last of the two operations above failed because the player cancelled its dialog.
    bool wasCancelled() const { return cancelled; }
    bool joinSession(std::string_view playerName, const SessionRecord& record);

    /// Hosts or joins as the environment variable DUNMARCH_LOBBY says: "host 192.168.1.5:4700 Ann Lee" or
    /// "join 192.168.1.5:4700 Bob". In such a session the member with the lowest id takes over when the host leaves.
    bool startFromLobby();

    /// To one player or to `allPlayers`. The text may hold any bytes. True when it was taken for delivery.
    bool send(PlayerId to, std::string_view text);
    /// The next waiting message.
    std::optional<TransportMessage> receive();
    /// The same without taking it; null when there is none.
    const TransportMessage* peek() const { return inbox.empty() ? nullptr : &inbox.front(); }

    PlayerId localPlayerId() const { return localId; }
    const std::string& localPlayerName() const { return localName; }
    /// As of the messages received so far: it changes when `receive` returns `HostChanged`.
    PlayerId hostPlayerId() const { return hostId; }
    bool isHost() const { return localId != 0 && localId == hostId; }
    /// The port on which `hostSession` or `startFromLobby` began to listen.
    std::uint16_t port() const { return listeningPort; }

private:
    bool canEnter() const { return session && localId == 0; }
    bool enter(std::string_view playerName, const std::optional<Admission>& admission);
    void deliver(TransportMessage message);

    Callback onMessages;
    std::string applicationGuid;
    TransportTimeouts timeouts;
    std::unique_ptr<WorkerThread<Session>> session;
    std::deque<TransportMessage> inbox;
    PlayerId localId = 0;
    PlayerId hostId = 0;
    std::string localName;
    std::uint16_t listeningPort = 0;
    bool cancelled = false;
    bool lost = false;
    bool noticePosted = false;
};

}  // namespace dunmarch

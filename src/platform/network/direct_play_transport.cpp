/*
 * Runs a network session on a worker thread and offers it to the program's own thread as blocking
 * calls and an inbox. Requests reach the `Session` through `call`, which waits for the result, or
 * `post`, which does not. Its messages come back as queued events that run `deliver` on this
 * object's thread. A `localId` of 0 means that no session has been entered; `canEnter` tests it,
 * so entering a second one takes `close` and `create` first.
 */
#include "platform/network/direct_play_transport.h"

#include <QCoreApplication>

#include "platform/message_box.h"
#include "platform/network/endpoints.h"
#include "platform/network/session.h"
#include "platform/wait_cursor.h"

namespace dunmarch {
namespace {

constexpr int lobbyRetryMilliseconds = 100;

}  // namespace

DirectPlayTransport::DirectPlayTransport(Callback onMessages, std::string_view applicationGuid,
                                         TransportTimeouts timeouts)
    : onMessages(std::move(onMessages)), applicationGuid(applicationGuid), timeouts(timeouts) {}

DirectPlayTransport::~DirectPlayTransport() {
    close();
}

bool DirectPlayTransport::create() {
    if (session) return false;
    const auto handOver = [this](TransportMessage message) {
        QMetaObject::invokeMethod(
            this, [this, message = std::move(message)]() mutable { deliver(std::move(message)); },
            Qt::QueuedConnection);
    };
    session = std::make_unique<WorkerThread<Session>>(applicationGuid, timeouts, handOver);
    return true;
}

void DirectPlayTransport::close() {
    // The worker goes first, so that it can post nothing more, and then the events it has already
    // posted are removed. In the other order a late message could turn up in the next session's
    // inbox.
    session.reset();
    QCoreApplication::removePostedEvents(this);
    inbox.clear();
    localId = hostId = 0;
    localName.clear();
    // A pending notice went with the other events. Were `noticePosted` to stay true, `deliver`
    // would never post another.
    lost = noticePosted = false;
}

std::vector<ConnectionRecord> DirectPlayTransport::enumConnections() const {
    if (!session) return {};
    return {{.name = "TCP/IP"}};
}

bool DirectPlayTransport::hostSession(std::string_view sessionName, std::string_view playerName,
                                      const ConnectionRecord& connection) {
    if (!canEnter()) return false;
    const auto endpoint = connection.endpoint ? connection.endpoint : askWhereToHost();
    cancelled = !endpoint;
    if (cancelled) return false;

    return enter(playerName, session->call([&](Session& own) {
        return own.host(*endpoint, std::string(sessionName), std::string(playerName), WhenHostLeaves::SessionEnds);
    }));
}

std::optional<std::vector<SessionRecord>> DirectPlayTransport::enumSessions(const ConnectionRecord& connection) {
    if (!canEnter()) return std::nullopt;
    const auto endpoint = connection.endpoint ? connection.endpoint : askWhereToCall();
    cancelled = !endpoint;
    if (cancelled) return std::nullopt;

    const WaitCursor waitCursor;
    const auto found = session->call([&](Session& own) { return own.findSession(*endpoint); });
    return found ? std::vector{*found} : std::vector<SessionRecord>();
}

bool DirectPlayTransport::joinSession(std::string_view playerName, const SessionRecord& record) {
    if (!canEnter()) return false;
    const WaitCursor waitCursor;
    return enter(playerName,
                 session->call([&](Session& own) { return own.join(record.endpoint, std::string(playerName)); }));
}

bool DirectPlayTransport::startFromLobby() {
    const std::string settings = qgetenv("DUNMARCH_LOBBY").toStdString();
    if (settings.empty()) {
        showMessage(nullptr, "Application not lobbied", "Direct Play Message");
        return false;
    }
    const auto lobby = parseLobbySettings(settings);
    if (!lobby || !canEnter()) return false;

    if (lobby->createsSession) {
        const std::string sessionName = QCoreApplication::applicationName().toStdString();
        return enter(lobby->playerName, session->call([&](Session& own) {
            return own.host(lobby->endpoint, sessionName, lobby->playerName, WhenHostLeaves::LowestIdTakesOver);
        }));
    }
    // A lobby starts all programs at once, so the host may not be listening yet.
    const QDeadlineTimer deadline(timeouts.connecting);
    // A failed attempt leaves `localId` at 0, so the next may enter. The deadline is looked at
    // only after an attempt, so at least one is made, and one begun just before the deadline still
    // runs its course.
    while (!joinSession(lobby->playerName, {.endpoint = lobby->endpoint})) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(lobbyRetryMilliseconds);
    }
    return true;
}

bool DirectPlayTransport::enter(std::string_view playerName, const std::optional<Admission>& admission) {
    if (!admission) return false;
    localId = admission->player;
    hostId = admission->host;
    listeningPort = admission->listeningPort;
    localName = playerName;
    return true;
}

bool DirectPlayTransport::send(PlayerId to, std::string_view text) {
    if (localId == 0 || lost || to < 0 || text.size() > maxMessageLength) return false;
    // `post` does not wait, so the lambda owns a copy: the caller's text may be gone when the
    // worker gets to it.
    session->post([to, text = std::string(text)](Session& own) { own.send(to, text); });
    return true;
}

void DirectPlayTransport::deliver(TransportMessage message) {
    lost = message.kind == TransportMessage::Kind::SessionLost;
    inbox.push_back(std::move(message));
    if (std::exchange(noticePosted, true)) return;

    const auto notify = [this] {
        // Cleared before the callback, which may destroy this object, or run an event loop in
        // which new messages need a notice of their own.
        noticePosted = false;
        onMessages();
    };
    // Queued once more to let waiting messages in first: of three in the event queue, the first
    // posts the notice behind the other two, and one `onMessages` stands for all three.
    QMetaObject::invokeMethod(this, notify, Qt::QueuedConnection);
}

std::optional<TransportMessage> DirectPlayTransport::receive() {
    if (inbox.empty()) return std::nullopt;
    TransportMessage message = std::move(inbox.front());
    inbox.pop_front();
    if (message.kind == TransportMessage::Kind::HostChanged) hostId = message.player;
    return message;
}

}  // namespace dunmarch

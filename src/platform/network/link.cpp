/*
 * Carries frames over one TCP socket and notices when the peer falls silent. Incoming bytes pass
 * through the parser to `onFrame`; frames and the heartbeat's pings leave through `sendBytes`. The
 * `patience` timer first limits the time until `admit`, and from then on the time without any
 * bytes from the peer. Errors, timeouts and bad input all end in `drop`, which reports through
 * `onClosed`.
 */
#include "platform/network/link.h"

#include <QNetworkProxy>

namespace dunmarch {
namespace {

constexpr std::size_t maxGreetingLength = 4096;
/// A peer that takes in less than it is sent must not use up this computer's memory.
constexpr qint64 maxUnsentBytes = 4 * maxFrameLength;
// With a silence limit of 30 seconds a ping goes out every 5, so one late ping does not end the
// link.
constexpr int pingsPerSilence = 6;

}  // namespace

void Link::Deleter::operator()(Link* link) const {
    // Cleared first, because `drop` schedules a call of `onClosed` and the owner may be gone by
    // then. `deleteLater` keeps the link alive until a callback of its own that gave it up has
    // returned.
    link->onClosed = {};
    link->drop();
    link->deleteLater();
}

Link::Pointer Link::accept(QTcpSocket* socket, TransportTimeouts timeouts) {
    return Pointer(new Link(socket, timeouts));
}

Link::Pointer Link::connectTo(const Endpoint& endpoint, TransportTimeouts timeouts) {
    Pointer link(new Link(new QTcpSocket, timeouts));
    link->socket->setProxy(QNetworkProxy::NoProxy);
    link->socket->connectToHost(QString::fromStdString(endpoint.address), endpoint.port);
    return link;
}

Link::Link(QTcpSocket* socket, TransportTimeouts timeouts) : socket(socket), timeouts(timeouts) {
    socket->setParent(this);
    parser.lengthLimit = maxGreetingLength;
    connect(socket, &QTcpSocket::readyRead, this, &Link::readFrames);
    // A peer's hanging up is an error too, and its last frames still count.
    connect(socket, &QTcpSocket::errorOccurred, this, &Link::readFrames, Qt::QueuedConnection);
    // Connected after `readFrames` and therefore run after it; `drop` aborts the socket, and
    // unread frames would be lost.
    connect(socket, &QTcpSocket::errorOccurred, this, &Link::drop, Qt::QueuedConnection);

    heartbeat.callOnTimeout([this] { send({.kind = FrameKind::Ping}); });
    patience.callOnTimeout([this] { drop(); });
    patience.start(timeouts.connecting);
}

void Link::admit() {
    parser.lengthLimit = maxFrameLength;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    patience.start(timeouts.silence);
    heartbeat.start(timeouts.silence / pingsPerSilence);
}

void Link::sendBytes(std::string_view bytes) {
    if (closed || socket->state() == QAbstractSocket::UnconnectedState) return;
    socket->write(bytes.data(), std::ssize(bytes));
    if (socket->bytesToWrite() > maxUnsentBytes) drop();
}

void Link::readFrames() {
    if (closed || socket->bytesAvailable() == 0) return;
    // The heartbeat runs only after `admit`. Before that, incoming bytes win no extra time, so a
    // peer that trickles them is still cut off.
    if (heartbeat.isActive()) patience.start();

    const QByteArray bytes = socket->readAll();
    parser.append({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    for (auto frame = parser.next(); frame && !closed; frame = parser.next()) {
        if (frame->kind != FrameKind::Ping) onFrame(*frame);
    }
    if (parser.broken()) drop();
}

void Link::drop() {
    if (std::exchange(closed, true)) return;
    patience.stop();
    heartbeat.stop();
    socket->abort();
    QTimer::singleShot(0, this, [this] { onClosed(); });
}

void Link::finishSending(QDeadlineTimer deadline) {
    closed = true;
    while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() > 0) {
        if (!socket->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
    }
    socket->abort();
}

}  // namespace dunmarch

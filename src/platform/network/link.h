#pragma once

#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

#include "platform/callback.h"
#include "platform/network/frame.h"

namespace dunmarch {

/// One TCP connection that carries frames. Until it is admitted it takes only short frames, and only for a short time.
class Link : public QObject {
public:
    /// A link may be given up from within its own callbacks.
    struct Deleter {
        void operator()(Link* link) const;
    };
    using Pointer = std::unique_ptr<Link, Deleter>;

    /// Takes over a connected socket.
    static Pointer accept(QTcpSocket* socket, TransportTimeouts timeouts);
    /// What is sent before the connection stands waits for it.
    static Pointer connectTo(const Endpoint& endpoint, TransportTimeouts timeouts);

    CallbackWith<const Frame&> onFrame;
    /// Called once, from the event loop, however the link ended.
    Callback onClosed;

    void admit();
    void send(const Frame& frame) { sendBytes(encodeFrame(frame)); }
    void sendBytes(std::string_view bytes);
    void drop();
    /// Waits for what was sent to leave this computer. No callback is called any more.
    void finishSending(QDeadlineTimer deadline);

    QHostAddress localAddress() const { return socket->localAddress(); }
    QHostAddress peerAddress() const { return socket->peerAddress(); }

private:
    Link(QTcpSocket* socket, TransportTimeouts timeouts);
    void readFrames();

    QTcpSocket* socket;
    TransportTimeouts timeouts;
    FrameParser parser;
    QTimer patience;
    QTimer heartbeat;
    bool closed = false;
};

}  // namespace dunmarch

/*
 * Runs the host's side of a session: it listens, admits callers and passes messages between
 * members. A caller begins as a visitor and must greet before it asks to join or rejoin; its link
 * then moves from the visitor list to a member through `attach`, and its later frames go to
 * `relay`. A member without a link keeps its place, and its bytes gather in a backlog until it
 * rejoins or is dismissed.
 */
#include <limits>
#include <ranges>

#include "platform/network/session.h"

namespace dunmarch {
namespace {

/// With more, the one that has waited longest makes room.
constexpr std::size_t maxVisitors = 64;

// QHostAddress parses only numeric addresses, hence the separate test for "localhost". Any other
// name, like an empty string, gives a null address and so listens on all of them.
QHostAddress listeningAddress(const std::string& address) {
    if (address == "localhost") return QHostAddress::LocalHost;
    const QHostAddress numeric(QString::fromStdString(address));
    return numeric.isNull() ? QHostAddress::Any : numeric;
}

}  // namespace

std::optional<Admission> Session::host(const Endpoint& endpoint, std::string name, std::string playerName,
                                       WhenHostLeaves succession) {
    // Listening comes first, so that a failure returns before the session's name, id or members
    // change.
    if (!server.listen(listeningAddress(endpoint.address), endpoint.port)) return std::nullopt;
    sessionName = std::move(name);
    hostMigrates = succession == WhenHostLeaves::LowestIdTakesOver;
    localId = 1;
    addMember({.player = localId, .text = std::move(playerName)});
    return Admission{.player = localId, .host = localId, .listeningPort = server.serverPort()};
}

void Session::acceptVisitors() {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (visitors.size() == maxVisitors) visitors.pop_front();
        // Both handlers keep this position, so it must stay valid while other visitors come and
        // go.
        const auto visitor = visitors.insert(visitors.end(), {.link = Link::accept(socket, timeouts)});
        visitor->link->onFrame = [this, visitor](const Frame& frame) { onVisitorFrame(visitor, frame); };
        visitor->link->onClosed = [this, visitor] { visitors.erase(visitor); };
    }
}

// Only a first, matching Hello returns early and leaves the visitor waiting. Any other frame ends
// its time in the list, whether it was admitted or refused.
void Session::onVisitorFrame(VisitorPosition visitor, const Frame& frame) {
    if (!visitor->greeted && frame.kind == FrameKind::Hello && frame.text == applicationGuid) {
        visitor->greeted = true;
        visitor->link->send({.kind = FrameKind::Offer, .text = sessionName, .hostMigrates = hostMigrates});
        return;
    }

    // The limit keeps `highestId + 1` in `welcome` from overflowing: at 2147483647 a Join is
    // refused.
    if (visitor->greeted && frame.kind == FrameKind::Join && highestId < std::numeric_limits<PlayerId>::max()) {
        welcome(std::move(visitor->link), frame);
    } else if (visitor->greeted && frame.kind == FrameKind::Rejoin && mayRejoin(frame)) {
        attach(frame.player, std::move(visitor->link));
    }
    visitors.erase(visitor);
}

// The newcomer hears of the earlier members before it is added itself, and then learns its own id.
// With members 1 and 2 and `highestId` 2, it gets Member 1, Member 2 and Welcome 3, while player 2
// gets Joined 3.
void Session::welcome(Link::Pointer link, const Frame& request) {
    for (PlayerId earlier : members | std::views::keys) link->send(describe(FrameKind::Member, earlier));

    const PlayerId id = highestId + 1;
    Frame description{.player = id, .text = request.text.substr(0, maxPlayerNameLength)};
    if (hostMigrates) {
        // The address is the one the connection came from; the newcomer supplies only the port.
        description.standby = {link->peerAddress().toString().toStdString(), request.standby.port};
        description.ticket = request.ticket.substr(0, digestOf("").size());
    }
    addMember(description);
    link->send({.kind = FrameKind::Welcome, .player = id});
    attach(id, std::move(link));

    sendToMembers(describe(FrameKind::Joined, id), allPlayers, id);
    deliver({TransportMessage::Kind::PlayerJoined, id, description.text});
}

bool Session::mayRejoin(const Frame& request) const {
    const auto member = members.find(request.player);
    return member != members.end() && request.player != localId && !member->second.link &&
           member->second.ticketDigest == digestOf(request.ticket);
}

void Session::attach(PlayerId id, Link::Pointer link) {
    // The capture refers to the link itself, not to the parameter, which is emptied below. The
    // sender is the captured `id`; `frame.player` names the addressee.
    link->onFrame = [this, id, &link = *link](const Frame& frame) {
        if (frame.kind == FrameKind::Data && frame.text.size() <= maxMessageLength) {
            relay(id, frame.player, frame.text);
        } else {
            link.drop();
        }
    };
    link->onClosed = [this, id] { dismiss(id); };
    link->admit();

    Member& member = members.at(id);
    // The backlog goes out before the link is stored, so what was missed precedes whatever is sent
    // next.
    link->sendBytes(std::exchange(member.backlog, {}));
    member.link = std::move(link);
}

Frame Session::describe(FrameKind kind, PlayerId id) const {
    const Member& member = members.at(id);
    return {.kind = kind, .player = id, .text = member.name, .standby = member.standby, .ticket = member.ticketDigest};
}

void Session::relay(PlayerId from, PlayerId to, const std::string& text) {
    sendToMembers({.kind = FrameKind::Data, .player = from, .text = text}, to, from);
    if (from != localId && (to == allPlayers || to == localId)) deliver({TransportMessage::Kind::Data, from, text});
}

// The local player is skipped, since `relay` delivers to it directly. With members 1, 2 and 3 and
// 1 as host, a message from 2 to all is sent to 3 alone.
void Session::sendToMembers(const Frame& frame, PlayerId to, PlayerId except) {
    const std::string bytes = encodeFrame(frame);
    for (auto& [id, member] : members) {
        if (id == localId || id == except || (to != allPlayers && id != to)) continue;
        if (member.link) {
            member.link->sendBytes(bytes);
        } else {
            member.backlog += bytes;
        }
    }
}

void Session::dismiss(PlayerId id) {
    forgetMember(id);
    sendToMembers({.kind = FrameKind::Left, .player = id}, allPlayers, id);
}

void Session::takeOver() {
    server.resumeAccepting();
    for (PlayerId id : members | std::views::keys | std::views::drop(1)) {
        QTimer::singleShot(timeouts.silence, this, [this, id] {
            // Checked anew when the time is up: the player may have rejoined or been dismissed
            // meanwhile.
            if (members.contains(id) && !members.at(id).link) dismiss(id);
        });
    }
}

}  // namespace dunmarch

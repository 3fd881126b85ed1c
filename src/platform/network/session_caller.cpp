/*
 * Plays the caller's part in a session: it looks for a host, joins it, follows it and copes with
 * its loss. `converse` runs an event loop of its own while `findSession` or `join` judges each
 * frame. Once welcomed, `followHost` exchanges the callbacks, and from then on the host's frames
 * become messages for `deliver`.
 */
#include <QEventLoop>

#include "platform/network/session.h"

namespace dunmarch {

/// Greets the host and handles its frames until one is the last. False, and no link, when the link ended before that.
bool Session::converse(const Endpoint& endpoint, const std::function<bool(const Frame&)>& isLastFrame) {
    QEventLoop waiting;
    bool finished = false;
    hostLink = Link::connectTo(endpoint, timeouts);
    hostLink->onClosed = [&] { waiting.quit(); };
    hostLink->onFrame = [&](const Frame& frame) {
        // One read can bring several frames, and `quit` takes effect only when control is back in
        // the loop, so frames after the last one are ignored.
        if (finished || !isLastFrame(frame)) return;
        finished = true;
        waiting.quit();
    };
    hostLink->send({.kind = FrameKind::Hello, .text = applicationGuid});
    waiting.exec();

    // After success the link's callbacks may still refer to the locals here. `join` has replaced
    // them through `followHost` by now, and `findSession` gives up the link at once.
    if (!finished) hostLink.reset();
    return finished;
}

std::optional<SessionRecord> Session::findSession(const Endpoint& endpoint) {
    std::optional<SessionRecord> found;
    converse(endpoint, [&](const Frame& frame) {
        if (frame.kind == FrameKind::Offer) found = {.name = frame.text, .endpoint = endpoint};
        return true;
    });
    hostLink.reset();
    return found;
}

std::optional<Admission> Session::join(const Endpoint& endpoint, const std::string& playerName) {
    std::optional<Admission> admission;
    const bool admitted = converse(endpoint, [&](const Frame& frame) {
        if (frame.kind == FrameKind::Offer && !server.isListening()) {
            sessionName = frame.text;
            hostMigrates = frame.hostMigrates;
            // `listen` without a port picks a free one, which the `Join` frame then reports. When
            // nothing listens, `serverPort` gives 0.
            if (hostMigrates && server.listen(hostLink->localAddress())) server.pauseAccepting();
            hostLink->send({.kind = FrameKind::Join,
                            .text = playerName.substr(0, maxPlayerNameLength),
                            .standby = {.port = server.serverPort()},
                            .ticket = digestOf(ticket)});
        } else if (frame.kind == FrameKind::Member && frame.player > highestId) {
            // Ids must rise: after members 1 and 3, a frame for 2 falls through to the last branch
            // and ends the link.
            addMember(frame);
        } else if (frame.kind == FrameKind::Welcome && frame.player > highestId && !members.empty()) {
            localId = frame.player;
            addMember({.player = localId, .text = playerName});
            admission = {.player = localId, .host = members.begin()->first};
            // At once, since the session's first messages may have arrived together with the welcome.
            followHost();
        } else {
            hostLink->drop();
        }
        return admission.has_value();
    });

    if (!admitted) {
        // A later attempt needs a fresh start: a leftover `highestId` would refuse the same
        // members, and a listening server would refuse the offer.
        members.clear();
        highestId = 0;
        server.close();
    }
    return admission;
}

void Session::followHost() {
    hostLink->onFrame = [this](const Frame& frame) { onHostFrame(frame); };
    hostLink->onClosed = [this] { onHostLost(); };
    hostLink->admit();
}

void Session::onHostFrame(const Frame& frame) {
    const bool aboutAnother = frame.player != localId && members.contains(frame.player);
    if (frame.kind == FrameKind::Data && aboutAnother) {
        deliver({TransportMessage::Kind::Data, frame.player, frame.text});
    } else if (frame.kind == FrameKind::Joined && frame.player > highestId) {
        addMember(frame);
        deliver({TransportMessage::Kind::PlayerJoined, frame.player, frame.text});
    } else if (frame.kind == FrameKind::Left && aboutAnother && frame.player != members.begin()->first) {
        forgetMember(frame.player);
    }
    // Anything else is a new host's offer, or news of a player whom this computer never met before the host changed.
}

void Session::onHostLost() {
    hostLink.reset();
    // The first member is the host, and this computer's own entry stays, so a successor is always
    // found below. Take members 1, 2 and 5, seen from 5: when 1 is lost, 5 connects to 2. If that
    // fails too, this method runs again, removes 2, and 5 finds itself the host.
    forgetMember(members.begin()->first);
    if (!hostMigrates) {
        members.clear();
        deliver({TransportMessage::Kind::SessionLost});
        return;
    }

    const auto& [successorId, successor] = *members.begin();
    deliver({TransportMessage::Kind::HostChanged, successorId, successor.name});
    if (isHost()) {
        takeOver();
        return;
    }
    // A successor that cannot be reached is one more host that has left.
    hostLink = Link::connectTo(successor.standby, timeouts);
    // Admits the link before it is connected, so the silence limit, not the connecting one,
    // decides how long the successor may take.
    followHost();
    hostLink->send({.kind = FrameKind::Hello, .text = applicationGuid});
    hostLink->send({.kind = FrameKind::Rejoin, .player = localId, .ticket = ticket});
}

}  // namespace dunmarch

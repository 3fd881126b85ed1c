/*
 * Sets up and ends one computer's part in a session, and keeps the list of its members. What the
 * host sends goes to `relay`, what a caller sends goes to the host. The members are ordered by id
 * and the first is the host, so removing an entry can change who that is.
 */
#include "platform/network/session.h"

#include <QCryptographicHash>
#include <QNetworkProxy>
#include <QUuid>
#include <ranges>

namespace dunmarch {

std::string digestOf(std::string_view ticket) {
    return QCryptographicHash::hash(QByteArrayView(ticket), QCryptographicHash::Sha256).toStdString();
}

Session::Session(std::string applicationGuid, TransportTimeouts timeouts, CallbackWith<TransportMessage> deliver)
    : applicationGuid(std::move(applicationGuid)),
      timeouts(timeouts),
      deliver(std::move(deliver)),
      ticket(QUuid::createUuid().toRfc4122().toStdString()) {
    server.setProxy(QNetworkProxy::NoProxy);
    connect(&server, &QTcpServer::newConnection, this, &Session::acceptVisitors);
}

Session::~Session() {
    // One deadline for all links together: with five slow members the wait is still two seconds,
    // not ten.
    const QDeadlineTimer deadline(std::chrono::seconds(2));
    if (hostLink) hostLink->finishSending(deadline);
    for (Member& member : members | std::views::values) {
        if (member.link) member.link->finishSending(deadline);
    }
}

void Session::send(PlayerId to, const std::string& text) {
    if (isHost()) {
        relay(localId, to, text);
    } else if (hostLink) {
        hostLink->send({.kind = FrameKind::Data, .player = to, .text = text});
    }
}

void Session::addMember(const Frame& description) {
    members[description.player] = {
        .name = description.text, .standby = description.standby, .ticketDigest = description.ticket};
    // Does not fall when a member leaves, so a caller's test against it also turns away the id of
    // someone who has left.
    highestId = std::max(highestId, description.player);
}

void Session::forgetMember(PlayerId id) {
    if (const auto member = members.extract(id))
        deliver({TransportMessage::Kind::PlayerLeft, id, member.mapped().name});
}

}  // namespace dunmarch

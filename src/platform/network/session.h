#pragma once

#include <QTcpServer>
#include <list>
#include <map>

#include "platform/network/link.h"

namespace dunmarch {

/// This computer's place in a session that it has entered.
struct Admission {
    PlayerId player = 0;
    PlayerId host = 0;
    std::uint16_t listeningPort = 0;
};

enum class WhenHostLeaves { SessionEnds, LowestIdTakesOver };

/// One computer's end of a session, as host or caller. The host is always the member with the lowest id.
class Session : public QObject {
public:
    Session(std::string applicationGuid, TransportTimeouts timeouts, CallbackWith<TransportMessage> deliver);
    ~Session() override;

    std::optional<Admission> host(const Endpoint& endpoint, std::string name, std::string playerName,
                                  WhenHostLeaves succession);
    /// These two wait for the answer.
    std::optional<SessionRecord> findSession(const Endpoint& endpoint);
    std::optional<Admission> join(const Endpoint& endpoint, const std::string& playerName);

    void send(PlayerId to, const std::string& text);

private:
    struct Member {
        std::string name;
        Endpoint standby;
        std::string ticketDigest;
        /// The host's link to the member. After a change of host, what is sent waits until the member is back.
        Link::Pointer link;
        std::string backlog;
    };
    /// A connection to the host that is not a member's yet.
    struct Visitor {
        Link::Pointer link;
        bool greeted = false;
    };
    using VisitorPosition = std::list<Visitor>::iterator;

    bool isHost() const { return !members.empty() && members.begin()->first == localId; }
    void addMember(const Frame& description);
    void forgetMember(PlayerId id);

    // session_host.cpp
    void acceptVisitors();
    void onVisitorFrame(VisitorPosition visitor, const Frame& frame);
    void welcome(Link::Pointer link, const Frame& request);
    bool mayRejoin(const Frame& request) const;
    void attach(PlayerId id, Link::Pointer link);
    Frame describe(FrameKind kind, PlayerId id) const;
    void relay(PlayerId from, PlayerId to, const std::string& text);
    void sendToMembers(const Frame& frame, PlayerId to, PlayerId except);
    void dismiss(PlayerId id);
    void takeOver();

    // session_caller.cpp
    bool converse(const Endpoint& endpoint, const std::function<bool(const Frame&)>& isLastFrame);
    void followHost();
    void onHostFrame(const Frame& frame);
    void onHostLost();

    std::string applicationGuid;
    TransportTimeouts timeouts;
    CallbackWith<TransportMessage> deliver;

    std::string sessionName;
    bool hostMigrates = false;
    std::map<PlayerId, Member> members;
    PlayerId localId = 0;
    PlayerId highestId = 0;
    /// Proves to a new host who this computer is. Until then the others know only its digest.
    std::string ticket;

    /// A caller in a session whose host may change listens too, but accepts nobody before it is the host.
    QTcpServer server;
    std::list<Visitor> visitors;
    Link::Pointer hostLink;
};

std::string digestOf(std::string_view ticket);

}  // namespace dunmarch

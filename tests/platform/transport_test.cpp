#include <gmock/gmock.h>

#include <QLineEdit>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>

#include "platform/message_box.h"
#include "platform/network/direct_play_transport.h"
#include "platform/network/endpoints.h"
#include "platform/network/frame.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

const std::string guid = "test-application";

Endpoint loopback(std::uint16_t port) {
    return {"127.0.0.1", port};
}

/// A transport whose messages are written down as they are announced.
struct Computer {
    explicit Computer(TransportTimeouts timeouts = {}, std::string_view application = guid)
        : transport({this, &Computer::drain}, application, timeouts) {
        transport.create();
    }

    std::uint16_t host() {
        EXPECT_TRUE(transport.hostSession("Battle", "Ann", {.endpoint = loopback(0)}));
        return transport.port();
    }
    bool join(std::string_view name, std::uint16_t port) {
        return transport.joinSession(name, {.endpoint = loopback(port)});
    }
    bool startFromLobby(const std::string& role, std::uint16_t port, const std::string& name) {
        qputenv("DUNMARCH_LOBBY", (role + " 127.0.0.1:" + std::to_string(port) + " " + name).c_str());
        const bool started = transport.startFromLobby();
        qunsetenv("DUNMARCH_LOBBY");
        return started;
    }

    void drain() {
        constexpr std::array words = {" says ", " joins: ", " leaves: ", " hosts: ", " lost"};
        while (const auto message = transport.receive()) {
            heard.push_back(std::to_string(message->player) + words.at(int(message->kind)) + message->text);
        }
    }
    /// Waits for so many messages, and takes all that have come.
    Texts hears(std::size_t count) {
        EXPECT_TRUE(waitUntil([&] { return heard.size() >= count; }));
        return std::exchange(heard, {});
    }

    Texts heard;
    DirectPlayTransport transport;
};

/// A peer that sends whatever bytes it likes, and never a sign of life.
struct RawPeer {
    RawPeer(std::uint16_t port, const std::string& bytes) {
        socket.connectToHost("127.0.0.1", port);
        send(bytes);
    }
    void send(const std::string& bytes) { socket.write(bytes.data(), std::ssize(bytes)); }
    bool getsDropped() {
        return waitUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    }
    /// Skips to the next frame of that kind.
    Frame receives(FrameKind kind) {
        std::optional<Frame> frame;
        EXPECT_TRUE(waitUntil([&] {
            parser.append(socket.readAll().toStdString());
            while (!frame || frame->kind != kind) {
                if (frame = parser.next(); !frame) return false;
            }
            return true;
        }));
        return frame.value_or(Frame{});
    }

    QTcpSocket socket;
    FrameParser parser;
};

const std::string hello = encodeFrame({.kind = FrameKind::Hello, .text = guid});
const std::string entry = hello + encodeFrame({.kind = FrameKind::Join, .text = "Mal"});

std::string data(PlayerId player, std::string text) {
    return encodeFrame({.kind = FrameKind::Data, .player = player, .text = std::move(text)});
}

TEST(FrameParser, FindsTheFramesHoweverTheBytesAreCut) {
    const std::string binary("a\0\xFF", 3);
    FrameParser parser;
    Texts texts;
    for (char byte : data(7, binary) + data(7, "") + data(7, "last")) {
        parser.append({&byte, 1});
        if (const auto frame = parser.next()) texts.push_back(frame->text);
    }
    EXPECT_THAT(texts, ElementsAre(binary, "", "last"));
}

TEST(FrameParser, BreaksForGoodOnWhatIsNoFrame) {
    const auto withByte = [](std::size_t place, char value) { return data(1, "text").replace(place, 1, 1, value); };
    for (const std::string& bytes : {std::string("\x01\0\0\x04", 4),  // One byte over 64 MiB.
                                     std::string(4, '\0'),            // Empty.
                                     withByte(4, 99),                 // No such kind.
                                     withByte(8, '\x80'),             // A negative player.
                                     withByte(20, 5),                 // The text overruns the frame,
                                     withByte(20, 3)}) {              // or does not fill it.
        FrameParser parser;
        parser.append(bytes + data(1, "sound"));
        EXPECT_FALSE(parser.next());
        EXPECT_TRUE(parser.broken());
        EXPECT_FALSE(parser.next());
    }
}

struct Transport : testing::Test {
    Transport() {
        EXPECT_TRUE(bob.join("Bob", port));
        EXPECT_TRUE(cat.join("Cat", port));
        EXPECT_THAT(ann.hears(2), ElementsAre("2 joins: Bob", "3 joins: Cat"));
        EXPECT_THAT(bob.hears(1), ElementsAre("3 joins: Cat"));
    }

    Computer ann, bob, cat;
    std::uint16_t port = ann.host();
};

TEST_F(Transport, AMessageReachesItsAddresseesWholeAndNotItsSender) {
    const std::string large(3'000'000, 'x');
    bob.transport.send(3, "private");
    bob.transport.send(1, large);
    bob.transport.send(99, "nobody");
    bob.transport.send(allPlayers, "public");
    EXPECT_TRUE(ann.hears(2) == Texts({"2 says " + large, "2 says public"}));
    EXPECT_THAT(cat.hears(2), ElementsAre("2 says private", "2 says public"));

    ann.transport.send(allPlayers, "reply");
    EXPECT_THAT(bob.hears(1), ElementsAre("1 says reply"));
}

TEST_F(Transport, AllListenersHearOneOrder) {
    Computer dan;
    ASSERT_TRUE(dan.join("Dan", port));
    ann.hears(1);
    for (int i = 0; i < 200; ++i) (i % 2 ? bob : cat).transport.send(allPlayers, std::to_string(i));
    EXPECT_EQ(ann.hears(200), dan.hears(200));
}

TEST_F(Transport, TheHostRelaysBehindAModalBox) {
    ModalScript script;
    script.answer("MessageBox", [&](QDialog&) {
        bob.transport.send(3, "still there");
        EXPECT_THAT(cat.hears(1), ElementsAre("2 says still there"));
    });
    showMessage(nullptr, "Wait");
}

TEST_F(Transport, LastWordsArriveBeforeTheLeavingAndTheSessionEndsWithItsHost) {
    cat.transport.send(allPlayers, "bye");
    cat.transport.close();
    cat.transport.close();
    EXPECT_FALSE(cat.transport.send(allPlayers, "late"));
    EXPECT_THAT(bob.hears(2), ElementsAre("3 says bye", "3 leaves: Cat"));

    ann.transport.close();
    EXPECT_THAT(bob.hears(2), ElementsAre("1 leaves: Ann", "0 lost"));
    EXPECT_FALSE(bob.transport.send(allPlayers, "anyone?"));
}

TEST_F(Transport, StrangersAreDroppedAndDisturbNobody) {
    for (const std::string& bytes :
         {std::string("GET / HTTP/1.1\r\n\r\n"), data(0, "no greeting"),
          encodeFrame({.kind = FrameKind::Join, .text = "No greeting"}), hello + data(0, "not joined"),
          hello + std::string("\0\0\x10\0", 4), hello + encodeFrame({.kind = FrameKind::Rejoin, .player = 2})}) {
        EXPECT_TRUE(RawPeer(port, bytes).getsDropped());
    }
    Computer other({}, "another-application");
    EXPECT_THAT(other.transport.enumSessions({.endpoint = loopback(port)}).value(), IsEmpty());
    EXPECT_FALSE(other.join("Eve", port));

    bob.transport.send(allPlayers, "undisturbed");
    EXPECT_THAT(ann.hears(1), ElementsAre("2 says undisturbed"));
}

TEST_F(Transport, AMemberCanForgeNeitherASenderNorTheHostsNews) {
    RawPeer mal(port, entry + data(2, "from Bob?") + data(0, "hi") +
                          encodeFrame({.kind = FrameKind::Left, .player = 3}) + data(0, "too late"));
    EXPECT_THAT(bob.hears(4), ElementsAre("4 joins: Mal", "4 says from Bob?", "4 says hi", "4 leaves: Mal"));
}

TEST(TransportTimeouts, StalledLinksAreDroppedButQuietPlayersStay) {
    const TransportTimeouts brief{.connecting = 1s, .silence = 1s};
    Computer ann(brief), bob(brief);
    const auto port = ann.host();
    ASSERT_TRUE(bob.join("Bob", port));

    RawPeer mute(port, "");
    RawPeer half(port, entry + data(0, "never finished").substr(0, 20));
    EXPECT_TRUE(mute.getsDropped());
    EXPECT_THAT(bob.hears(2), ElementsAre("3 joins: Mal", "3 leaves: Mal"));
    ann.transport.send(allPlayers, "hello");
    EXPECT_THAT(bob.hears(1), ElementsAre("1 says hello"));

    QTcpServer deaf;
    deaf.listen(QHostAddress::LocalHost);
    EXPECT_FALSE(Computer({.connecting = 50ms}).join("Cat", deaf.serverPort()));
}

TEST(TransportSetUp, TheCallerIsAskedForTheAddressWhichIsRemembered) {
    Computer ann, bob;
    const auto port = ann.host();
    EXPECT_FALSE(Computer().transport.hostSession("Taken", "Eve", {.endpoint = loopback(port)}));
    const ConnectionRecord connection = bob.transport.enumConnections().at(0);

    ModalScript script;
    script.cancel("AddressDialog").answer("AddressDialog", [&](QDialog& dialog) {
        child<QLineEdit>(dialog, "address").setText(" 127.0.0.1 ");
        child<QSpinBox>(dialog, "port").setValue(port);
    });
    script.answer("AddressDialog");
    EXPECT_FALSE(bob.transport.enumSessions(connection));
    EXPECT_TRUE(bob.transport.wasCancelled());
    EXPECT_EQ(bob.transport.enumSessions(connection).value().at(0).name, "Battle");
    EXPECT_TRUE(bob.transport.joinSession("Bob", bob.transport.enumSessions(connection).value().at(0)));
    EXPECT_EQ(bob.transport.localPlayerId(), 2);
    EXPECT_FALSE(bob.transport.isHost());
}

TEST(Lobby, NeedsWellFormedSettings) {
    const auto settings = parseLobbySettings("join, [::1]:4700, Ann Lee").value();
    EXPECT_FALSE(settings.createsSession);
    EXPECT_EQ(settings.endpoint.address, "::1");
    EXPECT_EQ(settings.endpoint.port, 4700);
    EXPECT_EQ(settings.playerName, "Ann Lee");
    for (const char* text : {"host a:70000 Ann", "host a Ann", "host a:1", "watch a:1 Ann"}) {
        EXPECT_FALSE(parseLobbySettings(text)) << text;
    }

    ModalScript script;
    script.answerBox();
    EXPECT_FALSE(Computer().transport.startFromLobby());
    EXPECT_THAT(script.texts(), ElementsAre("Application not lobbied"));
}

TEST(Lobby, TheLowestIdTakesOverFromEachHostThatLeaves) {
    Computer ann, bob, cat, dan;
    ASSERT_TRUE(ann.startFromLobby("host", 0, "Ann"));
    const auto port = ann.transport.port();
    ASSERT_TRUE(bob.startFromLobby("join", port, "Bob"));
    ASSERT_TRUE(cat.startFromLobby("join", port, "Cat"));
    ASSERT_TRUE(dan.join("Dan", port));
    bob.hears(2);
    cat.hears(1);

    ann.transport.close();
    for (Computer* member : {&bob, &cat, &dan}) {
        EXPECT_THAT(member->hears(2), ElementsAre("1 leaves: Ann", "2 hosts: Bob"));
        EXPECT_EQ(member->transport.hostPlayerId(), 2);
    }
    EXPECT_TRUE(bob.transport.isHost());
    cat.transport.send(allPlayers, "relayed");
    EXPECT_THAT(dan.hears(1), ElementsAre("3 says relayed"));

    bob.transport.close();
    EXPECT_THAT(dan.hears(2), ElementsAre("2 leaves: Bob", "3 hosts: Cat"));
    dan.transport.send(allPlayers, "again");
    EXPECT_THAT(cat.hears(3), ElementsAre("2 leaves: Bob", "3 hosts: Cat", "4 says again"));
}

TEST(Lobby, NobodyTakesAnAbsentMembersPlaceWithANewHost) {
    Computer ann, bob({.silence = 2s});
    ASSERT_TRUE(ann.startFromLobby("host", 0, "Ann"));
    ASSERT_TRUE(bob.join("Bob", ann.transport.port()));
    RawPeer absent(ann.transport.port(), entry);
    bob.hears(1);

    // All that any member learns about the others.
    RawPeer spy(ann.transport.port(), entry);
    spy.receives(FrameKind::Member);
    const Frame successor = spy.receives(FrameKind::Member);
    const Frame victim = spy.receives(FrameKind::Member);
    bob.hears(1);
    ann.transport.close();

    const Frame claim{.kind = FrameKind::Rejoin, .player = victim.player, .ticket = victim.ticket};
    EXPECT_TRUE(RawPeer(successor.standby.port, hello + encodeFrame(claim) + data(0, "forged")).getsDropped());
    EXPECT_THAT(bob.hears(4),
                testing::UnorderedElementsAre("1 leaves: Ann", "2 hosts: Bob", "3 leaves: Mal", "4 leaves: Mal"));
}

}  // namespace
}  // namespace dunmarch

#include <gmock/gmock.h>

#include <QTcpServer>
#include <fstream>

#include "network_player.h"
#include "support/gui/game_folder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

using Players = std::vector<NetworkPlayer*>;
using testing::HasSubstr;
using testing::Not;

int freePort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

/// Waits until each of them is shown the text.
testing::AssertionResult see(const Players& players, const std::string& text) {
    for (NetworkPlayer* player : players) {
        std::string screen;
        if (!waitUntil([&] { return (screen = player->ask("screen")).find(text) != std::string::npos; })) {
            return testing::AssertionFailure() << "Shown instead:\n" << screen;
        }
    }
    return testing::AssertionSuccess();
}

/// Waits until all have the same battle.
testing::AssertionResult agree(const Players& players) {
    for (NetworkPlayer* other : players) {
        std::string first;
        std::string second;
        if (waitUntil([&] { return (first = players[0]->ask("battle")) == (second = other->ask("battle")); })) continue;
        const std::size_t line = first.rfind('\n', std::ranges::mismatch(first, second).in1 - first.begin()) + 1;
        return testing::AssertionFailure() << first.substr(line, 120) << "\ndiffers from\n" << second.substr(line, 120);
    }
    return testing::AssertionSuccess();
}

TEST(NetworkGame, ThreeProcessesKeepOneBattleFromJoiningToLeaving) {
    if (NetworkPlayer::playIfStartedAsOne()) return;
    const GameFolder folder;
    folder.copySampleBattle("small");
    const int port = freePort();
    NetworkPlayer host("Ann", port);
    NetworkPlayer opponent("Bob", port);
    NetworkPlayer mate("Cy", port);
    const Players all{&host, &opponent, &mate};

    // Two play the first turn.
    host.ask("host", "small.scn");
    opponent.ask("oppose", "plover");
    ASSERT_TRUE(see({&host}, "New encryption key has been received"));
    ASSERT_TRUE(see({&opponent}, "plays 1 waiting\nfog 10"));
    host.ask("play");
    ASSERT_TRUE(see({&opponent}, "in command"));
    ASSERT_TRUE(agree({&host, &opponent}));
    opponent.ask("play");
    ASSERT_TRUE(see({&host}, "turn 2 side 0\nplays 0 in command"));
    ASSERT_TRUE(agree({&host, &opponent}));

    // A late joiner gets the battle and the timer, and orders only what he is given.
    host.ask("timer", "30");
    mate.ask("join");
    ASSERT_TRUE(see(all, "Ann,Cy,;Bob,;"));
    ASSERT_TRUE(see({&opponent, &mate}, "Timer has been set to 30 minutes"));
    ASSERT_TRUE(agree(all));
    EXPECT_THAT(mate.ask("screen"), Not(HasSubstr("has units")));
    host.ask("press", "assign");
    ASSERT_TRUE(see({&mate}, "Your org assignments have been changed"));
    mate.ask("move");
    mate.ask("next");
    ASSERT_TRUE(see(all, "Ann,Cy ready,;Bob,;"));
    ASSERT_TRUE(agree(all));

    mate.ask("whisper", "go left");
    mate.ask("say", "good luck");
    ASSERT_TRUE(see({&host}, "(Cy): go left\nCy: good luck"));
    ASSERT_TRUE(see({&opponent}, "Cy: good luck"));
    EXPECT_THAT(opponent.ask("screen"), Not(HasSubstr("go left")));

    // The timer warns, and then ends the phase.
    host.ask("expire");
    ASSERT_TRUE(see(all, "last minute"));
    host.ask("expire");
    ASSERT_TRUE(see(all, "turn 2 side 1"));
    ASSERT_TRUE(see(all, "Ann,Cy,;Bob,;"));
    ASSERT_TRUE(agree(all));

    // A resync from the opposing caller leaves everybody on his side, and waits for an open dialog.
    mate.ask("browse", "resynced");
    opponent.ask("drift");
    opponent.ask("tire");
    ASSERT_NE(opponent.ask("battle"), host.ask("battle"));
    opponent.ask("resync");
    ASSERT_TRUE(agree({&host, &opponent}));
    std::ofstream("resynced").close();
    ASSERT_TRUE(agree(all));
    ASSERT_TRUE(see({&host, &mate}, "plays 0 waiting\nfog 01"));

    // The auto save goes on writing to the file that was saved last.
    const std::string saved = host.ask("battle");
    host.ask("save", "running.btx");
    std::filesystem::copy_file("running.btx", "kept.btx");
    EXPECT_THAT(fileText("kept.btx"), Not(HasSubstr("small.map")));

    // The team-mate plays a turn as Commander.
    host.ask("press", "promote");
    ASSERT_TRUE(see({&mate}, "You have been promoted to Commander of your side"));
    ASSERT_TRUE(see(all, "Cy,Ann,;Bob,;"));
    opponent.ask("play");
    ASSERT_TRUE(see({&mate}, "turn 3 side 0\nplays 0 in command"));
    ASSERT_TRUE(agree(all));
    mate.ask("play");
    ASSERT_TRUE(see(all, "turn 3 side 1"));
    ASSERT_TRUE(agree(all));

    host.ask("open", "kept.btx");
    ASSERT_TRUE(agree(all));
    EXPECT_EQ(mate.ask("battle"), saved);

    // Every copy stayed sound after each message it took in, not only where the players compared them.
    for (NetworkPlayer* player : all) EXPECT_GT(std::stoi(player->ask("checked")), 0) << player->ask("screen");
    mate.kill();
    ASSERT_TRUE(see({&opponent}, "Player 'Cy' has left the game"));
    ASSERT_TRUE(see({&host}, "Player 'Cy' has left the game\nYou are the Commander for your side"));
    host.ask("save", "last.btx");
    EXPECT_NE(fileText("last.btx"), "");
    host.kill();
    ASSERT_TRUE(see({&opponent}, "Player 'Ann' has left the game"));
    ASSERT_TRUE(see({&opponent}, "You are now the host computer"));
    EXPECT_EQ(opponent.ask("battle"), saved);
}

}  // namespace
}  // namespace dunmarch

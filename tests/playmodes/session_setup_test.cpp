/*
 * Starts network sessions from a running hot-seat game and checks when that game is given up and
 * when it stays untouched. The fixture puts two units on the map and one record in the log, and
 * the tests count both afterwards. Dialog answers are queued in the script before the command that
 * opens the dialogs. The last two tests take the communication dialog alone, for its chat history
 * and its list of addresses.
 */
#include <QLabel>
#include <QPlainTextEdit>

#include "playmodes/dialogs/comm_dialog.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"
#include "watched_frame.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A hot-seat game under way, whose log has had a record.
class SessionSetUp : public testing::Test {
protected:
    // The mode is entered before the battle is built, and the record comes last. Forgetting the
    // shown texts lets a test expect that its own command showed none.
    SessionSetUp() {
        frame.run(Command::HotSeat);
        BattleBuilder{}.unit({2, 2}, infantry()).unit({5, 3}, infantry().side(1)).buildInto(frame.gameState);
        frame.forgetFormerBattle();
        frame.onBattleLoaded();
        frame.recordHex({2, 2});
        script.forgetShown();
    }

    void expectHotSeatGoesOn() const {
        EXPECT_EQ(frame.playMode, PlayMode::HotSeat);
        EXPECT_EQ(std::ranges::distance(frame.gameState.occupiedHexes()), 2);
        EXPECT_FALSE(frame.isNetworkPlay());
    }

    // Every record ends in one line end, so counting these counts the records.
    static long loggedRecords() { return std::ranges::count(fileText("pbemail.yyy"), '\n'); }

    const GameFolder folder;
    ModalScript script;
    WatchedFrame frame;
};

TEST_F(SessionSetUp, CancelInAnyOfItsDialogsLeavesTheRunningGameAsItWas) {
    struct Case {
        Command command;
        std::vector<std::string> answered;
        std::string cancelled;
    };
    const std::vector<Case> cases = {
        {Command::HostNetworkGame, {}, "PlayerDialog"},
        {Command::HostNetworkGame, {"PlayerDialog"}, "ConnectionDialog"},
        {Command::HostNetworkGame, {"PlayerDialog", "ConnectionDialog"}, "AddressDialog"},
        {Command::JoinNetworkGame, {}, "PlayerDialog"},
        {Command::JoinNetworkGame, {"PlayerDialog"}, "ConnectionDialog"},
        {Command::JoinNetworkGame, {"PlayerDialog", "ConnectionDialog"}, "AddressDialog"},
    };
    // All cases run on the same window, so each also starts from whatever the cancelled one before
    // it left behind.
    for (const auto& [command, answered, cancelled] : cases) {
        SCOPED_TRACE(cancelled);
        for (const std::string& dialog : answered) script.answer(dialog);
        script.cancel(cancelled);
        frame.run(command);
        EXPECT_THAT(script.texts(), IsEmpty());
        expectHotSeatGoesOn();
        script.forgetShown();
    }
    // The log stayed open for the game's next record.
    frame.recordHex({5, 3});
    // The command runs before the log is counted: the fixture's record and the one just added make
    // 2.
    frame.run(Command::HotSeat);
    EXPECT_EQ(loggedRecords(), 2);
}

TEST_F(SessionSetUp, TheRunningModeIsLeftOnlyForTheSessionThatWasMade) {
    // Port 0 lets the system choose a free port. The variable belongs to the whole process, and is
    // removed at the end so that later tests do not find it.
    qputenv("DUNMARCH_LOBBY", "host 127.0.0.1:0 Ann");
    // An unsaved change is what brings up the question that the two attempts answer differently.
    frame.changed = true;

    // The player would rather keep the battle: the new session closes again.
    script.answer("PlayerDialog").answerBox("Cancel");
    frame.startLobbyNetworkPlay();
    EXPECT_THAT(script.texts(), ElementsAre("Do you want to save the current file?"));
    expectHotSeatGoesOn();

    script.answer("PlayerDialog").answerBox("No");
    frame.startLobbyNetworkPlay();
    EXPECT_EQ(frame.playMode, PlayMode::NetworkHost);
    EXPECT_TRUE(frame.gameState.occupiedHexes().empty());
    // The hot-seat log stays open until the next change of mode.
    EXPECT_TRUE(frame.isLogging());
    frame.run(Command::HostNetworkGame);
    EXPECT_FALSE(frame.isLogging());
    EXPECT_EQ(loggedRecords(), 1);
    // The lobby told every player where to call.
    EXPECT_FALSE(child<QLabel>(frame, "whereToCall").isVisibleTo(&child<QDialog>(frame, "CommDialog")));
    qunsetenv("DUNMARCH_LOBBY");
}

TEST(ChatHistory, KeepsTheNewest1023CharactersEachLineEndCountingTwo) {
    const QString a600(600, 'a');
    const QString b1022(1022, 'b');
    // A line end counts two: 600 + 2 + 600 is 1202, which is 179 too many, and 421 of the first
    // 600 characters stay. In the fifth case 10 + 2 + 1022 is 1034, so 11 go: the ten letters and
    // half of the line end. In the last, 1020 + 2 + 1 fills the 1023 exactly.
    const std::vector<std::pair<std::vector<QString>, QString>> cases = {
        {{"Ann: hello"}, "Ann: hello"},
        // Another player's empty line.
        {{""}, ""},
        {{"Ann: hello", "Bob: hi"}, "Ann: hello\nBob: hi"},
        {{a600, QString(600, 'b')}, QString(421, 'a') + '\n' + QString(600, 'b')},
        // The cut takes the first half of a line end, and the rest of it ends no line.
        {{"aaaaaaaaaa", b1022}, b1022},
        {{"aaaaaaaaaa", b1022, "c"}, QString(1020, 'b') + "\nc"},
    };
    for (const auto& [lines, expected] : cases) {
        CommDialog dialog(nullptr);
        for (const QString& line : lines) dialog.appendChat(toBytes(line));
        EXPECT_EQ(child<QPlainTextEdit>(dialog, "history").toPlainText(), expected) << lines.size();
    }
}

TEST(WaitingHost, ShowsTheAddressesThatCallersCanCallAndThePort) {
    const auto addresses = [](std::initializer_list<const char*> texts) {
        QList<QHostAddress> list;
        for (const char* text : texts) list.push_back(QHostAddress(QString(text)));
        return list;
    };
    // Loopback and link-local addresses are left out while there is a better one, and loopback
    // ones are shown when nothing else is left. Duplicates appear once, and IPv4 comes before IPv6
    // whatever the order given. The heading is singular for one address and also for none.
    const std::vector<std::pair<QList<QHostAddress>, QString>> cases = {
        {addresses({"127.0.0.1", "::1", "2001:db8::5", "fe80::1%1", "192.0.2.7", "192.0.2.7"}),
         "Callers can join at port 4700.\nAddresses of this computer:\n192.0.2.7\n2001:db8::5"},
        {addresses({"127.0.0.1", "192.0.2.7"}), "Callers can join at port 4700.\nAddress of this computer:\n192.0.2.7"},
        {addresses({"::1", "127.0.0.1"}),
         "Callers can join at port 4700.\nAddresses of this computer:\n127.0.0.1\n::1"},
        {{}, "Callers can join at port 4700.\nAddress of this computer:\nnone found"},
    };
    // One dialog serves all cases, so each new list must replace the text of the one before.
    CommDialog dialog(nullptr);
    const auto& label = child<QLabel>(dialog, "whereToCall");
    EXPECT_FALSE(label.isVisibleTo(&dialog));
    for (const auto& [list, expected] : cases) {
        dialog.showWhereToCall(list, 4700);
        EXPECT_EQ(label.text(), expected);
        EXPECT_TRUE(label.isVisibleTo(&dialog));
    }
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    dialog.hideWhereToCall();
    EXPECT_FALSE(label.isVisibleTo(&dialog));
}

}  // namespace
}  // namespace dunmarch

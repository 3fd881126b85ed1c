/*
 * Runs each player of a network game as a process of its own, which is this same test program
 * started again. The constructor passes the player's name and port in the environment and picks
 * the running test, whose copy in the new process then ends up in playIfStartedAsOne. There a Seat
 * holds the real game and carries out orders that arrive as lines on standard input. Each order is
 * answered by one marked line, which ask waits for, so a player never has more than one order
 * outstanding.
 */
#include "network_player.h"

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <iostream>
#include <map>

#include "game/ai/ai_dialog.h"
#include "game/app/game_app.h"
#include "platform/profile.h"
#include "playmodes/dialogs/player_views.h"
#include "sound_after_each_message.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

// The presence of this variable is what tells a player's process from the one that runs the test.
constexpr const char* nameVariable = "DUNMARCH_TEST_PLAYER";
constexpr const char* portVariable = "DUNMARCH_TEST_PORT";
/// Sets an answer apart from the test program's own output.
constexpr char answerMark = '>';

/// Works the game in a player's process.
class Seat {
public:
    Seat() { script.acceptOthers(); }

    // The first three orders return text. The others act and return an empty string, which is
    // still sent as an answer so that the asker knows the order is done.
    std::string carryOut(const std::string& order, const std::string& argument) {
        if (order == "screen") return screen();
        if (order == "battle") return sharedState();
        if (order == "checked") return std::to_string(sound.checked);
        // These actions run before carryOut returns, so they may refer to its arguments. Only
        // "browse" copies its argument, because its timer fires later: the dialog it opens would
        // otherwise hold back the answer. An unknown order makes at() throw.
        const std::map<std::string, std::function<void()>> actions{
            {"host", [&] { host(argument); }},
            {"oppose", [&] { join(/*sameSide=*/false, argument); }},
            {"join", [&] { join(/*sameSide=*/true, {}); }},
            {"play", [&] { playPhase(); }},
            {"move", [&] { moveOwnUnit(); }},
            {"next", [&] { run(Command::NextTurn); }},
            {"say", [&] { chat(argument, /*sideOnly=*/false); }},
            {"whisper", [&] { chat(argument, /*sideOnly=*/true); }},
            {"press", [&] { pressForTeamMate(argument); }},
            {"timer", [&] { setTimer(std::stoi(argument)); }},
            {"expire", [&] { expireTimer(); }},
            {"drift", [&] { battle.stacks[ownHexes().at(0)].unitAt(1)->fatigue += 1; }},
            {"tire", [&] { tireAircraft(); }},
            {"resync", [&] { run(Command::Resync); }},
            {"browse", [&] { QTimer::singleShot(0, [this, argument] { browseUntilThereIs(argument); }); }},
            {"save", [&] { runOnFile(Command::FileSaveAs, argument); }},
            {"open", [&] { runOnFile(Command::FileOpen, argument); }},
        };
        actions.at(order)();
        return {};
    }

private:
    // Called while the `game` member is being initialised, so the name and the settings are in
    // place before GameApp is built.
    static StartOptions quietStart() {
        QApplication::setApplicationName("Dunmarch");
        writeProfileInt("Options", "intro", 0);
        writeProfileInt("Options", "prompt", 0);
        return {};
    }

    // A command that is refused counts as a test failure in this process, which ends it without an
    // answer.
    void run(Command command) { EXPECT_TRUE(frame.commands.run(command)); }

    void runOnFile(Command command, const std::string& file) {
        frame.changed = false;
        // Queued first, because the command asks for the file while it runs.
        script.chooseFile(file);
        run(command);
    }

    /// Through the lobby, since a host from the menu listens on every address.
    void host(const std::string& scenario) {
        qputenv("DUNMARCH_LOBBY", joinText("host 127.0.0.1:", port, ' ', name).c_str());
        frame.startLobbyNetworkPlay();
        script.answer("NewModemDialog", [](QDialog& dialog) { click(dialog, "fog"); });
        EXPECT_TRUE(frame.readScenarioFile(scenario));
    }

    void join(bool sameSide, const std::string& key) {
        writeProfileString("Network", "address", "127.0.0.1");
        writeProfileInt("Network", "port", port);
        script.answer("PlayerDialog", [&](QDialog& dialog) {
            child<QLineEdit>(dialog, "name").setText(toQString(name));
            child<QCheckBox>(dialog, "sameSide").setChecked(sameSide);
        });
        // Only someone joining the opposing side is asked for a key. An answer queued for a
        // team-mate would stay in the script unused.
        if (!sameSide) {
            script.answer("KeyDialog",
                          [key](QDialog& dialog) { child<QLineEdit>(dialog, "key").setText(toQString(key)); });
        }
        run(Command::JoinNetworkGame);
    }

    /// The A/I gives the orders, and ends the phase.
    void playPhase() {
        // The clock is copied so that the loop below can tell when the phase has ended. That loop
        // sleeps between events and has no time limit of its own; the limit is the patience of the
        // process that asked.
        const GameClock begun = battle.clock;
        run(Command::ActivateAi);
        child<AIDialog>(frame, "AIDialog").runHidden();
        while (battle.clock == begun) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Goes through the map row by row and looks at the top unit only, so a hex counts if this
    // player commands the unit on top. The result may be empty, for instance for a joiner who has
    // been assigned nothing yet.
    std::vector<HexCoord> ownHexes() const {
        std::vector<HexCoord> hexes;
        for (HexCoord hex{0, 0}; hex.y < battle.map.rows(); ++hex.y) {
            for (hex.x = 0; hex.x < battle.map.columns(); ++hex.x) {
                const HexUnit* top = battle.stackAt(hex).unitAt(1);
                if (top != nullptr && frame.commandsUnit(*top->unit)) hexes.push_back(hex);
            }
        }
        return hexes;
    }

    // Tries the hexes in turn, since a unit may be unable to go up from where it stands. A changed
    // stack size is the sign that it left, and one move is enough.
    void moveOwnUnit() {
        for (const HexCoord hex : ownHexes()) {
            const int before = battle.stackSize(hex);
            frame.selectHexUnitsAndScroll(hex, std::array{1}, ScrollGoal::InView);
            run(Command::MoveUp);
            if (battle.stackSize(hex) != before) return;
        }
        ADD_FAILURE() << "No unit could move";
    }

    /// Which the next turn's upkeep takes off again without reporting it.
    void tireAircraft() {
        // Without aircraft the loop would change nothing, and the copies would not differ in the
        // way the caller wants.
        EXPECT_FALSE(battle.airUnits.empty());
        for (HexUnit& unit : battle.airUnits) unit.set(Status::Active);
    }

    /// Keeps a dialog open that lists the units, which must stay as they are meanwhile.
    void browseUntilThereIs(const std::string& file) {
        script.answer("StrengthDialog", [&](QDialog&) {
            // Taken as soon as the dialog is open. The test creates the file only after the other
            // two players have agreed on the resynced battle, so the new battle has had its chance
            // to arrive in between.
            const std::string before = sharedState();
            EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(file); }));
            // Compared inside EXPECT_TRUE, so that a failure prints this sentence and not two
            // whole battles.
            EXPECT_TRUE(sharedState() == before) << "The battle was replaced under an open dialog";
        });
        run(Command::Strength);
    }

    void chat(const std::string& line, bool sideOnly) {
        auto& dialog = child<QDialog>(frame, "CommDialog");
        // Set on each call, as the box may still hold the choice made for the line before.
        child<QCheckBox>(dialog, "sideOnly").setChecked(sideOnly);
        child<QLineEdit>(dialog, "input").setText(toQString(line));
        dialog.accept();
    }

    /// With side 0's second player and first organization selected.
    void pressForTeamMate(const std::string& button) {
        run(Command::ShowMultiPlayerDialog);
        child<ListBox>(frame, "players0").setCurrentRow(1);
        auto& tree = child<AssignmentTree>(frame, "assignments0");
        // Two levels below the root: the first child is opened, and its own first child is the
        // organization.
        tree.setCurrentItem(tree.rootItem()->child(0)->child(0));
        click(child<QDialog>(frame, "MultiDialog"), button.c_str());
    }

    void setTimer(int minutes) {
        script.answer("TimerDialog", [=](QDialog& dialog) { child<QSpinBox>(dialog, "minutes").setValue(minutes); });
        run(Command::SetMultiPlayerTimer);
    }

    void expireTimer() {
        auto& timer = child<QTimer>(frame, "turnTimer");
        // Checked first, because start would also set going a timer that the game had not started.
        EXPECT_TRUE(timer.isActive());
        // Lets the timer run out at the next turn of the event loop. In the network test the first
        // time brings the last-minute warning, and the second ends the phase.
        timer.start(0);
    }

    /// What this player is shown, a line for each thing.
    std::string screen() const {
        // The tests search this text for passages that run over several lines, such as "turn 2
        // side 0\nplays 0 in command", so the order of the lines matters as much as their wording.
        std::ostringstream out;
        out << "turn " << battle.clock.turn << " side " << battle.clock.sideToMove << '\n';
        out << "plays " << frame.localSide << (frame.hasCommandControl() ? " in command\n" : " waiting\n");
        out << "fog " << battle.sidePlaysUnderFog(0) << battle.sidePlaysUnderFog(1) << '\n';
        if (!ownHexes().empty()) out << "has units\n";
        if (isAnyOf(frame.statusBar->controlIcon(), ControlIcon::LocalLastMinute, ControlIcon::RemoteLastMinute)) {
            out << "last minute\n";
        }
        // Each side's players end with a comma and each side with a semicolon, and red stands for
        // ready. Ann and a ready Cy against Bob give "Ann,Cy ready,;Bob,;".
        for (const char* side : {"players0", "players1"}) {
            const auto& list = child<ListBox>(frame, side);
            for (int row = 0; row < list.count(); ++row) {
                out << toBytes(list.item(row)->text()) << (list.item(row)->foreground() == Qt::red ? " ready" : "")
                    << ',';
            }
            out << ';';
        }
        out << '\n' << toBytes(child<QPlainTextEdit>(frame, "history").toPlainText()) << '\n';
        for (const std::string& text : script.texts()) out << text << '\n';
        return out.str();
    }

    /// What all computers must agree on. What has been spotted is each one's own affair.
    std::string sharedState() const {
        // Units are written in stack order, so the same units stacked differently count as a
        // difference. Whatever else the players must share has to be added here, or agree() will
        // not notice when it drifts apart.
        std::ostringstream out;
        out << battle.clock.turn << ' ' << battle.clock.sideToMove << '\n';
        for (HexCoord hex{0, 0}; hex.y < battle.map.rows(); ++hex.y) {
            for (hex.x = 0; hex.x < battle.map.columns(); ++hex.x) {
                writeFields(out, hex, battle.objectives[hex].nationality, battle.hexFlags[hex],
                            battle.damagedBridgeMasks[hex], battle.firePoints[hex]);
                for (const HexUnit& unit : battle.stackAt(hex)) out << " | " << unit;
                out << '\n';
            }
        }
        for (const HexUnit& unit : battle.airUnits) out << "air " << unit << '\n';
        for (const HexUnit& unit : battle.eliminatedUnits) out << "lost " << unit.unit->id << '\n';
        battle.writeLossTables(out);
        return out.str();
    }

    const std::string name = qgetenv(nameVariable).toStdString();
    const int port = qEnvironmentVariableIntValue(portVariable);
    // The script and the checker are declared before the game, so they are there for its first
    // dialogs and messages and are destroyed after it.
    ModalScript script;
    SoundAfterEachMessage sound;
    GameApp game{quietStart()};
    MainFrame& frame = game.frame();
    GameState& battle = frame.gameState;
};

/// The game goes on meanwhile, and this returns only when no modal box is open.
bool awaitOrder(std::string& order, std::string& argument) {
    QEventLoop waiting;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // The line stays unread until getline below, so an enabled notifier could fire again at
        // once.
        input.setEnabled(false);
        waiting.quit();
    });
    waiting.exec();
    // The order ends at the first space and the argument is the rest of the line, possibly empty.
    // This returns false when the input is closed. Orders must come one at a time: a second line
    // already buffered in std::cin would not wake the notifier.
    return std::getline(std::cin, order, ' ') && std::getline(std::cin, argument);
}

}  // namespace

// Returns false in the process that runs the test. In a player's process it returns true when the
// orders end, and the test must then return at once instead of starting players itself.
bool NetworkPlayer::playIfStartedAsOne() {
    if (!qEnvironmentVariableIsSet(nameVariable)) return false;
    QApplication::setQuitOnLastWindowClosed(false);
    Seat seat;
    for (std::string order, argument; awaitOrder(order, argument);) {
        const QByteArray answer = QByteArray::fromStdString(seat.carryOut(order, argument));
        // No answer is sent after a failure. The process ends, and ask reports what it printed.
        if (testing::Test::HasFailure()) break;
        // Base64 keeps an answer of many lines on one line, and the flush is needed because output
        // to a pipe is buffered.
        std::cout << answerMark << answer.toBase64().toStdString() << '\n' << std::flush;
    }
    return true;
}

NetworkPlayer::NetworkPlayer(const std::string& name, int port) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(nameVariable, toQString(name));
    environment.insert(portVariable, QString::number(port));
    // A killed process cannot remove its temporary files.
    environment.insert("TMPDIR", QDir::currentPath());
    // With sharding still set, the new process might leave its only test to another shard and
    // never play.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    process.setProcessEnvironment(environment);
    // Brings error output in as well, so that ask can quote it when no answer comes.
    process.setProcessChannelMode(QProcess::MergedChannels);

    // There is a current test only while one is running, so players have to be created inside a
    // test body.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    process.start(QApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
}

std::string NetworkPlayer::ask(std::string_view order, std::string_view argument) {
    // Limits each wait for new output, not the whole time until the answer.
    constexpr int patienceMilliseconds = 120'000;
    process.write(joinText(order, ' ', argument, '\n').c_str());
    std::string otherOutput;
    // Lines already received are used up first, since waitForReadyRead would wait for further
    // output. Unmarked lines are kept for the exception text.
    while (process.canReadLine() || process.waitForReadyRead(patienceMilliseconds)) {
        if (!process.canReadLine()) continue;
        const QByteArray line = process.readLine();
        // The mark is cut off before decoding, and the newline that readLine leaves at the end is
        // skipped by fromBase64.
        if (line.startsWith(answerMark)) return QByteArray::fromBase64(line.mid(1)).toStdString();
        otherOutput += line.toStdString();
    }
    throw std::runtime_error(joinText("No answer to \"", order, "\":\n", otherOutput));
}

void NetworkPlayer::kill() {
    process.kill();
    // Returns once the process is gone, so what the test does next happens without this player.
    process.waitForFinished();
}

}  // namespace dunmarch

/*
 * Checks that a battle described in messages arrives as the same battle. The fixture keeps both
 * ends in one process: the encoder reads `sent` and passes each message straight to the frame,
 * which applies it to `received`, so the outcome can be tested as soon as a send returns. Most
 * tests change `sent` first, call the encoder, and then compare the two battles as saved text.
 * Others feed the frame hand-written records, replay files or scrambled turns and check what it
 * refuses. What has been spotted is not carried over, so it is copied across before the texts of
 * changed battles are compared.
 */
#include <gmock/gmock.h>

#include <QLineEdit>

#include "platform/profile.h"
#include "playmodes/main_frame_mode.h"
#include "playmodes/messages/message_encoder.h"
#include "sound_after_each_message.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

/// The frame without the layers that give orders.
class ModeFrame : public MainFrameMode {
public:
    ModeFrame() {
        // Written before createWindow, so that the setting is in place when the window is built.
        writeProfileInt("Options", "intro", 0);
        createWindow();
    }

private:
    bool onNewDocument() override { return true; }
};

// The result of writeState is dropped, so equal texts alone do not prove that a battle could be
// written. The test with the forged pair therefore also asks for a text that is not empty.
std::string stateOf(const GameState& battle) {
    std::ostringstream out;
    battle.writeState(out);
    return out.str();
}

/// What `encoder` says about `sent` is applied to the frame's battle, which starts as a copy.
class MessagesTest : public testing::Test {
protected:
    MessagesTest()
        : MessagesTest(BattleBuilder{}.unit({2, 2}, infantry()).unit({4, 2}, armor().side(1)).airUnit(infantry())) {}
    explicit MessagesTest(const BattleBuilder& builder) {
        std::ifstream scenario(builder.writeScenario("."));
        sent.loadScenario(scenario, {});
        // A full battle names its files, and the frame refuses an absolute name even if it leads
        // into the game folder. Without these three lines the first battle sent would not be
        // taken.
        sent.mapFileName = std::filesystem::relative(sent.mapFileName.c_str()).string();
        sent.oobFileName = std::filesystem::relative(sent.oobFileName.c_str()).string();
        sent.parameterFileName = std::filesystem::relative(sent.parameterFileName.c_str()).string();
        // Runs after all members are built, and gives `received` its first battle, so every test
        // starts with two equal copies.
        encoder.sendFullBattle(0);
    }

    void replay(const std::string& records) {
        folder.write("test.btr", records);
        frame.startReplay("test.btr");
        // A failed ASSERT leaves only this helper; the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(waitUntil([this] { return !frame.isReplaying(); }));
    }

    // The order of these members matters. The folder is there before the frame and outlives it,
    // and the encoder comes last because it uses `sent` and its callback uses the frame.
    GameFolder folder;
    ModalScript script;
    ModeFrame frame;
    GameState& received = frame.gameState;
    GameState sent;
    MessageEncoder encoder{sent, [this](std::string_view message, PlayerId) { frame.dispatchGameMessage(message); }};
};

TEST_F(MessagesTest, AMoveAndALossReachTheOtherCopyOnce) {
    // Positions in a stack count from 1, so {1} is the top unit.
    sent.moveUnitsToHex({2, 2}, {3, 2}, {1});
    encoder.sendStackMove({2, 2}, {3, 2});
    HexUnit& victim = *sent.topUnitAt({4, 2});
    sent.applyStepLosses(victim, victim.strength);
    sent.eliminateUnit({4, 2}, victim);
    encoder.sendHexArea({4, 2});
    encoder.sendLossTablesUpdate();
    // The second call must find nothing new to send. If the eliminated unit went out again, the
    // count below would be 2.
    encoder.sendUnitListAppends();
    encoder.sendUnitListAppends();

    // Each computer spots for itself.
    received.spotted = sent.spotted;
    EXPECT_EQ(received.eliminatedUnits.count(), 1);
    EXPECT_EQ(stateOf(received), stateOf(sent));
}

TEST_F(MessagesTest, AStrategySchedulesItsOperationsForTheArrivalsThatFollow) {
    ScheduledReinforcement due{.group = {.units = {*sent.topUnitAt({2, 2})}, .entryHex = {0, 0}},
                               .date = sent.clock.date};
    ScheduledReinforcement unlucky = due;
    // At 0 percent this one must not arrive. South lists three reinforcements, so two are left for
    // the placement list, which is the count expected below.
    unlucky.percent = 0;
    StrategyDecision& decision = sent.strategyDecisions.append({"Landing", 0, sent.clock.date, {}});
    decision.strategies = {{"North", {due}}, {"South", {due, unlucky, due}}};
    // The decision was added to `sent` alone, so the other copy needs the whole battle again
    // before a message can refer to it.
    encoder.sendFullBattle(0);

    // applyStrategy fills this with the positions that arrive in the sender's battle. The receiver
    // must hear of the decision first, since the arrivals are then given only as positions among
    // the operations which that decision schedules. The pair 1, 2 stands for the first decision
    // and its second strategy, South.
    EventPositions arrivals;
    sent.applyStrategy(decision, decision.strategies.atPosition(2), arrivals);
    encoder.sendStrategyDecisionTaken(1, 2);
    for (int position : arrivals) encoder.sendReinforcementArrived(position);

    EXPECT_EQ(received.placementList(0).count(), 2);
    EXPECT_EQ(stateOf(received), stateOf(sent));
}

TEST_F(MessagesTest, BadFieldsAndSessionMessagesChangeNothing) {
    const std::string before = stateOf(received);
    // A real id, so that the messages built with it have to be refused for some other field, such
    // as the 99 after it or the missing end of the record.
    const HeapString id = joinText(sent.topUnitAt({2, 2})->unit->id);
    const HeapString unit = id + " 1 1 5 0 0 0";
    const HeapString unknownUnit = "9999 1 1 5 0 0 0";
    // The list mixes empty and cut-off messages, indexes below and beyond their range, very large
    // numbers and units that do not exist. Each must leave both the battle and the player's side
    // alone.
    const std::vector<HeapString> messages = {"",
                                              "?",
                                              "g",
                                              "g99 0 0",
                                              "h-1 0 0",
                                              "o0 99 0",
                                              "x-5 -5 0",
                                              "a12 0",
                                              "b0 10 -1",
                                              "C0 -1",
                                              "E99 99",
                                              "l99 99",
                                              "D5 1 0",
                                              "D-1 1 0",
                                              "D1 1",
                                              "F0",
                                              "F-1",
                                              "i0",
                                              "w0",
                                              "M0",
                                              "L0",
                                              "N0 1",
                                              "r0",
                                              "K2 0",
                                              "K0 2000000000 9 9 9",
                                              "H9999 1 1 1",
                                              "H" + id + " 99 1 1",
                                              "I9999",
                                              "G" + unknownUnit,
                                              "J1 " + unknownUnit,
                                              "J1 " + id + " 1",
                                              "J-1 " + unit,
                                              "B1 1 2 " + unit,
                                              "B1 1 1 " + unknownUnit,
                                              "f" + unknownUnit + " 2 2 64 4 2 0",
                                              "f" + unit + " 2 2 64 4 99 0",
                                              "n2 Report",
                                              "s2\n",
                                              "A1",
                                              "q",
                                              "z",
                                              "kKey",
                                              "d0 0 Name",
                                              "e1 0 Name",
                                              "j0",
                                              "t0 0 2000000000",
                                              "u0 0 Name",
                                              "y1 0",
                                              "c00Hello"};
    for (const HeapString& message : messages) {
        // Each result is compared with the text from before the loop, so damage done by one
        // message also shows up at all the later ones. The first failure printed is the one to
        // look at.
        frame.dispatchGameMessage(message);
        EXPECT_EQ(stateOf(received), before) << message;
        EXPECT_EQ(frame.localSide, 1) << message;
    }
}

TEST_F(MessagesTest, ABattleFromSomeoneElseMayNameNoFileOutsideTheGameFolder) {
    const HeapString map = sent.mapFileName;
    // The first two names lead to the same map as the third, one by an absolute path and one by
    // climbing out of the folder with backslashes and back in. Only the plain name may be
    // accepted, so the check is on how the file is named and not on where it ends up.
    for (const HeapString& name : {HeapString(folder.path().string()) + '/' + map,
                                   "..\\" + HeapString(folder.path().filename().string()) + '\\' + map, map}) {
        sent.mapFileName = name;
        encoder.sendFullBattle(0);
        // The fixture has already delivered a battle with a unit in this hex. Finding it empty
        // shows that a refused battle also clears the one that was there.
        EXPECT_EQ(received.isOccupied({2, 2}), name == map) << name;
    }
}

TEST_F(MessagesTest, ABattleThatFailsToArriveLeavesTheFileNamesAsTheyWere) {
    const auto fileNames = [](const GameState& battle) {
        return std::vector{battle.mapFileName, battle.oobFileName, battle.parameterFileName};
    };
    // These are the names from the battle the fixture delivered. A failed arrival empties the map
    // but must keep them.
    const std::vector<HeapString> before = fileNames(received);
    folder.write("damaged.map", "30 20\nnot a map\n");
    folder.write("damaged.oob", "1\n");
    const HeapString map = sent.mapFileName;
    const HeapString oob = sent.oobFileName;
    const HeapString outside = HeapString(folder.path().string()) + "/../" + map;
    // In turn a map that does not exist, a map with a good first line and a bad second, a good map
    // with a damaged order of battle, and a map reached through the folder's parent.
    for (const auto& [mapName, oobName] :
         {std::pair{HeapString("missing.map"), oob}, std::pair{HeapString("damaged.map"), oob},
          std::pair{map, HeapString("damaged.oob")}, std::pair{outside, oob}}) {
        sent.mapFileName = mapName;
        sent.oobFileName = oobName;
        encoder.sendFullBattle(0);
        EXPECT_FALSE(received.isOccupied({2, 2})) << mapName << ' ' << oobName;
        EXPECT_EQ(fileNames(received), before) << mapName << ' ' << oobName;
    }

    // With good names the next battle must arrive, so the failures before it may leave nothing
    // behind that blocks it.
    sent.mapFileName = map;
    sent.oobFileName = oob;
    encoder.sendFullBattle(0);
    EXPECT_TRUE(received.isOccupied({2, 2}));
}

TEST_F(MessagesTest, AReplayStopsAtABadRecordAndGivesControlBack) {
    // Queued before the replay starts, because the dialogs come up while replay() is still
    // waiting.
    script.cancel("ReportOKCancelDialog").answerBox().answerBox();
    // Each record ends with a bar. Cancelling the first report skips the second one but not the
    // rest, so C1 1 still damages its rail. The record g99 99 0 names a hex off the map and stops
    // the replay, so C2 2 is never applied.
    replay("s0\n" + stateOf(sent) + "|\nmFirst|\nmNot shown|\nC1 1|\ng99 99 0|\nC2 2|\n");

    EXPECT_THAT(script.texts(), ElementsAre("Error reading from replay file", "End of Battle Replay"));
    EXPECT_TRUE(received.testHexFlag({1, 1}, HexFlag::RailDamaged));
    EXPECT_FALSE(received.testHexFlag({2, 2}, HexFlag::RailDamaged));
    EXPECT_TRUE(frame.hasLocalControl());
    EXPECT_NE(frame.reportContext.delay, 0);
}

TEST_F(MessagesTest, AScrambledTurnOpensOnlyWithItsSideKey) {
    const auto type = [](const char* key) {
        return [key](QDialog& box) { child<QLineEdit>(box, "key").setText(key); };
    };
    frame.startEmailPlay();
    frame.options.pbemEncryption = true;
    encoder.sendFullBattle(1);
    std::ostringstream saved;
    // The answers are used in order: "Open" scrambles the file, "open" fails at the first reading,
    // and "Open" succeeds at the second. The two differ only in the case of one letter.
    script.answer("KeyDialog", type("Open")).answer("KeyDialog", type("open")).answer("KeyDialog", type("Open"));
    ASSERT_TRUE(frame.writePbemFile(saved));

    // Switched off before reading, so that the demand for a key has to come from the saved file
    // and not from this option.
    frame.options.pbemEncryption = false;
    for (const bool rightKey : {false, true}) {
        // Each pass needs a fresh stream, since the failed reading has already used up some of the
        // text.
        std::istringstream in(saved.str());
        EXPECT_EQ(frame.readPbemFile(in), rightKey);
        EXPECT_EQ(frame.hasLocalControl(), rightKey);
        EXPECT_EQ(received.isOccupied({2, 2}), rightKey);
    }
    EXPECT_TRUE(frame.isPbemEncrypted());
}

/// Two units in one hex, with room to move beside them.
class UnitRecords : public MessagesTest {
protected:
    UnitRecords()
        : MessagesTest(BattleBuilder{}
                           .unit(from, infantry().name("Able"))
                           .unit(from, infantry().name("Baker"))
                           .unit({6, 2}, armor().side(1))) {}

    /// Both copies as they were at the start.
    void restart() {
        // Puts the sender back from its saved text and then sends it whole, which also undoes
        // whatever the last pass did to the receiver.
        std::istringstream start(started);
        ASSERT_TRUE(sent.readState(start, true));
        encoder.sendFullBattle(0);
    }

    // Lists the receiver's stack from the top, with a space after each name, so an empty hex gives
    // an empty string.
    std::string namesAt(HexCoord hex) const {
        std::string names;
        for (const HexUnit& unit : received.stackAt(hex)) names += unit.unit->name + ' ';
        return names;
    }

    /// Each computer spots for itself.
    void expectSameUnits() {
        received.spotted = sent.spotted;
        EXPECT_EQ(stateOf(received), stateOf(sent));
    }

    // Static, because the constructor hands `from` to the base class before any member of this
    // class exists.
    static constexpr HexCoord from{2, 2};
    static constexpr HexCoord to{3, 2};
    const std::string started = stateOf(sent);
    SoundAfterEachMessage sound;
};

TEST_F(UnitRecords, AMovedUnitStandsInItsNewHexAloneWhicheverHexIsSentFirst) {
    // The same move is reported in six ways. Some send the new hex first, so Able is briefly named
    // there while still standing in the old one. The last sends only the new hex, and the receiver
    // must take Able out of the old one by itself.
    const std::pair<const char*, std::function<void()>> orders[] = {
        {"a move", [&] { encoder.sendStackMove(from, to); }},
        {"the area of a fire", [&] { encoder.sendHexArea(from); }},
        {"an assault", [&] { encoder.sendHexUpdate(to), encoder.sendHexUpdate(from); }},
        {"the hexes of a phase's start",
         [&] {
             encoder.sendMarkedHexes(PairList{{to, from}});
         }},
        {"new modes", [&] { encoder.sendHexRespot(to), encoder.sendHexRespot(from); }},
        {"the new hex alone", [&] { encoder.sendHexUpdate(to); }},
    };
    for (const auto& [sender, send] : orders) {
        SCOPED_TRACE(sender);
        restart();
        sent.moveUnitsToHex(from, to, {1});
        send();
        EXPECT_EQ(namesAt(from), "Baker ");
        EXPECT_EQ(namesAt(to), "Able ");
        expectSameUnits();
    }
    // Shows that the checker really ran. The loop calls the encoder 14 times, six times in restart
    // and eight times in the orders.
    EXPECT_GT(sound.checked, 12);
}

TEST_F(UnitRecords, TheSelectionFollowsItsUnitsWhenARecordOfAnotherHexTakesOne) {
    frame.selectHexUnitsAndScroll(from, std::array{2}, ScrollGoal::InView);
    ASSERT_EQ(frame.selectedPositions(), (StackPositions{2}));
    sent.moveUnitsToHex(from, to, {1});
    // Only the other hex is sent. Able leaves from above Baker, so Baker moves from position 2 to
    // 1, and the selection must be renumbered to stay on him.
    encoder.sendHexUpdate(to);
    EXPECT_EQ(frame.hotSpot(), from);
    EXPECT_EQ(frame.selectedPositions(), (StackPositions{1}));
    EXPECT_EQ(received.stackAt(from).unitAt(1)->unit->name, "Baker");
}

TEST_F(UnitRecords, AForgedPairThatNamesAUnitInTwoHexesLeavesItWhereTheLaterRecordPutsIt) {
    for (const bool copyFirst : {false, true}) {
        SCOPED_TRACE(copyFirst ? "the copy first" : "the copy last");
        restart();
        // The sender's own battle is unsound: a copy of Able, more tired, stands in a second hex.
        HexUnit copy = *sent.topUnitAt(from);
        // The different fatigue tells the copy from the real Able later on.
        copy.fatigue = 7;
        sent.stackAt(to).push(copy);
        std::ostringstream unsaved;
        EXPECT_FALSE(sent.writeState(unsaved));
        // Nor is such a battle sent whole: it would arrive as no battle at all.
        const std::string before = stateOf(received);
        encoder.sendFullBattle(0);
        EXPECT_EQ(stateOf(received), before);
        for (const HexCoord hex : copyFirst ? std::array{to, from} : std::array{from, to}) encoder.sendHexUpdate(hex);

        // With the copy last, Able is first confirmed in `from` and then taken to `to` with
        // fatigue 7. With the copy first, the record of `from` brings him back with fatigue 0 and
        // leaves `to` empty.
        EXPECT_EQ(namesAt(from), copyFirst ? "Able Baker " : "Baker ");
        EXPECT_EQ(namesAt(to), copyFirst ? "" : "Able ");
        const HexUnit& able = *received.topUnitAt(copyFirst ? from : to);
        EXPECT_EQ(able.fatigue, copyFirst ? 0 : 7);
        EXPECT_EQ(received.unitStandingTwice(), nullptr);
        EXPECT_NE(stateOf(received), "");
    }

    // One record that names Able in both of its hexes, and one that names Baker twice and also as a part of Able.
    restart();
    std::ostringstream record;
    sent.writeHexState(record, from);
    // Both hexes are given the same two units in one message. The second part wins, so the pair
    // ends up in 3 2.
    frame.dispatchGameMessage(joinText("x2 2 ", record.str(), "\n3 2 ", record.str()));
    EXPECT_EQ(namesAt(from), "");
    EXPECT_EQ(namesAt(to), "Able Baker ");

    const HeapString able = joinText(received.topUnitAt(to)->unit->id, " 1 1 900 0 0 16777216 ");
    const HeapString baker = joinText(received.stackAt(to).unitAt(2)->unit->id);
    // The three records for hex 2 2 are Baker, then Able with Baker as his part, then Baker again.
    // Baker must remain once, as a unit of his own, so Able may not stay combined with him.
    frame.dispatchGameMessage(joinText("g2 2 3 ", baker, " 1 1 5 0 0 0 ", able, baker, " -1 ", baker,
                                       " 1 1 5 0 0 0 0 0 -1 0 0 0 0 0 0 0 0 0"));
    EXPECT_EQ(namesAt(from), "Baker Able ");
    EXPECT_EQ(namesAt(to), "");
    EXPECT_FALSE(received.stackAt(from).unitAt(2)->has(Status::Combined));
    EXPECT_EQ(received.unitStandingTwice(), nullptr);
    EXPECT_GT(sound.checked, 4);
}

}  // namespace
}  // namespace dunmarch

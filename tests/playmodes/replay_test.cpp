/*
 * Records battles that the computer plays, replays them in a second window and compares the facts
 * at the end of every phase. A test calls record first, because that writes the file which its
 * viewer then opens; watchReplay drives the viewer on. Other tests hold a replay halfway and feed
 * it a damaged record. The fixture's sound member checks the stacks as messages are applied.
 */
#include <fstream>

#include "sound_after_each_message.h"
#include "support/gui/game_folder.h"
#include "watched_frame.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

class Replay : public testing::Test {
protected:
    /// The computer plays both sides into "battle.btr".
    std::vector<BattleFacts> record(const Game& game) {
        WatchedFrame recorder;
        recorder.continuousModeArmed = recorder.continuousMode = true;
        recorder.lastPhase = game.phases;
        rememberRules(game.rules);
        reseedRandom(game.seed);
        script.acceptOthers().answer("ChooseDialog").chooseFile("battle.btr");
        EXPECT_TRUE(recorder.readScenarioFile(game.scenario));
        recorder.run(Command::RecordBattle);

        for (const Side side : bothSides) recorder.gameState.setAutomatic(side, false);
        recorder.runIfAiToMove();
        recorder.run(Command::AiRunHidden);
        // Each round waits for one more phase than had ended before it. When a wait fails, the
        // loop gives up and returns a short list, which the caller's size check turns into a
        // failure.
        while (!recorder.pbemControlEnded && recorder.phaseEnds.size() < game.phases) {
            const std::size_t ended = recorder.phaseEnds.size();
            if (!waitUntil([&] { return recorder.phaseEnds.size() > ended; })) break;
        }
        recorder.run(Command::RecordBattle);
        // Texts shown while recording are dropped, so that the tests read only those of the
        // replay.
        script.forgetShown();
        return recorder.phaseEnds;
    }

    void startWatching(WatchedFrame& viewer) {
        script.chooseFile("battle.btr").cancel("ReportOKCancelDialog");
        viewer.run(Command::FileReplay);
    }

    GameFolder folder;
    ModalScript script;
    SoundAfterEachMessage sound;
};

// Joins the fixture with a parameter, while the plain tests below use Replay without one.
class ReplayOf : public Replay, public testing::WithParamInterface<Game> {};

TEST_P(ReplayOf, AComputerPlayedBattleAgreesWithItAfterEveryPhase) {
    const std::vector<BattleFacts> played = record(GetParam());
    ASSERT_EQ(played.size(), GetParam().phases);
    ASSERT_NE(played.front().at("losses"), played.back().at("losses"));

    WatchedFrame viewer;
    startWatching(viewer);
    viewer.watchReplay();
    expectSamePhases(played, viewer.phaseEnds);
    // For 12 phases at least 13 checks are needed, so a hook that was never called cannot pass
    // unnoticed.
    EXPECT_GT(sound.checked, static_cast<int>(played.size()));
    EXPECT_THAT(script.texts(), testing::Not(testing::Contains("Error reading from replay file")));
    EXPECT_EQ(script.texts().back(), "End of Battle Replay");
}

INSTANTIATE_TEST_SUITE_P(Battles, ReplayOf,
                         testing::Values(Game{"01_Orchard_Road.scn", {}, 1, 12},
                                         Game{"01_Orchard_Road.scn", Rule::ManualDefensiveFire, 2, 48},
                                         Game{"02_Sarn_Crossing.scn", {}, 3, 6},
                                         Game{"02_Sarn_Crossing.scn", Rule::ManualDefensiveFire, 4, 16}));

TEST_F(Replay, EscapeHoldsItAndRestartGoesOnFromThere) {
    const std::vector<BattleFacts> played = record({"01_Orchard_Road.scn", {}, 5, 3});
    WatchedFrame viewer;
    startWatching(viewer);
    viewer.watchReplay(1);

    QTest::keyClick(&viewer, Qt::Key_Escape);
    const BattleFacts held = factsOf(viewer.gameState);
    QTest::qWait(600);
    EXPECT_EQ(differences(held, factsOf(viewer.gameState)), "");
    EXPECT_FALSE(viewer.hasLocalControl());

    viewer.run(Command::RestartReplay);
    // The battle must move on by itself after the restart, before watchReplay begins to hurry it.
    ASSERT_TRUE(waitUntil([&] { return factsOf(viewer.gameState) != held; }));
    viewer.watchReplay();
    expectSamePhases(played, viewer.phaseEnds);
    EXPECT_TRUE(viewer.hasLocalControl());
}

TEST_F(Replay, ADamagedRecordEndsItAndSessionMessagesAreSkipped) {
    record({"01_Orchard_Road.scn", {}, 6, 1});
    // The temporary stream closes at the end of this statement, so the added text is in the file
    // before the viewer reads it. The p| after the damaged record must not add a phase to the one
    // recorded.
    std::ofstream("battle.btr", std::ios::app) << "A5|\nq|\nkkey|\nd0 1 Ann|\ng999 999 0|\np|\n";
    WatchedFrame viewer;
    viewer.startReplay("battle.btr");
    viewer.watchReplay();
    EXPECT_THAT(script.texts(), ElementsAre("Error reading from replay file", "End of Battle Replay"));
    EXPECT_EQ(viewer.phaseEnds.size(), 1U);
}

}  // namespace
}  // namespace dunmarch

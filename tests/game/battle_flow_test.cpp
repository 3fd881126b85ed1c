/*
 * Plays whole battles through the main window, with the commands and dialogs a player would use,
 * and tests a few parsers and text functions without a window. The fixture tests share `battle`,
 * `frame` and `script`: a test queues the answers that `script` gives to dialogs, runs a command,
 * and then compares the battle, the shown texts or the files on disk. `start` comes before
 * `playUntil`, which moves both sides on until a condition holds. `battleText` writes the battle
 * out as one string, so that two states can be compared as a whole.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame_fixture.h"
#include "game/file/file_preview.h"
#include "game/info/victory_dialog.h"
#include "platform/little_endian.h"
#include "platform/profile.h"
#include "shell/menus/main_menu.h"

namespace dunmarch {
namespace {

using testing::Contains;
using testing::ElementsAre;

class BattleFlow : public FrameFixture {
protected:
    /// `control` is the button that the second side gets in the new-battle dialog.
    void start(const char* scenario, const char* control, OptionalRules rules = {}) {
        open(BattleBuilder{});
        frame.options.autoSave = false;
        rememberRules(rules);
        // The answers must be in place before the scenario is read, because the dialogs open
        // during that call. The lambda copies the pointer `control`, so it does not depend on the
        // parameter of a call that has ended.
        script.answer("ChooseDialog", [=](QDialog& dialog) { click(dialog, control); }).acceptOthers();
        // A failed ASSERT leaves only this method, not the test that called it. `playUntil` sees
        // the failure through HasFailure and then plays nothing.
        ASSERT_TRUE(frame.readScenarioFile(scenario));
    }

    std::string battleText() const {
        std::ostringstream text;
        battle.writeState(text);
        return text.str();
    }

    /// The player passes, and the computer runs hidden.
    void playUntil(const std::function<bool()>& done) {
        // The condition is asked before each command, so nothing runs when it already holds. A
        // recorded failure ends the loop too; otherwise a battle that never loaded could keep it
        // going forever.
        while (!done() && !HasFailure()) {
            if (battle.isAiToMove()) {
                run(Command::AiRunHidden);
                // The command may return while the computer is still moving. Without the wait the
                // loop would order a second run during the first.
                ASSERT_TRUE(waitUntil([&] { return !battle.isAiToMove(); }));
            } else {
                run(Command::NextTurn);
            }
        }
    }
};

TEST_F(BattleFlow, TheComputerRepliesAndTheBattleIsSavedAndOpenedAgain) {
    start("01_Orchard_Road.scn", "second2");
    playUntil([&] { return battle.clock.turn == 2; });
    const std::string played = battleText();

    script.chooseFile("kept.btl");
    run(Command::FileSave);
    EXPECT_FALSE(frame.changed);
    // Throws the played battle away, so that the equal text below can only come from the file.
    frame.resetBattle();
    script.chooseFile("kept.btl");
    run(Command::FileOpen);
    EXPECT_EQ(battleText(), played);
    // The button "second2" in `start` put side 1 under fog, and that has to survive the file as
    // well.
    EXPECT_TRUE(battle.sidePlaysUnderFog(1));
    // The game's chance of reaction fire is not the file's, nor a fresh battle's.
    EXPECT_EQ(battle.reactionBase, GameState::gameReactionBase);
}

TEST_F(BattleFlow, ABattleWithAUnitInTwoPlacesIsNotSavedAndTheBoxSaysWhy) {
    open(BattleBuilder{}.unit({2, 2}, infantry()));
    // Both stacks now lead to the same unit object, which is what makes the battle unsound.
    battle.stacks[{4, 4}].push(battle.stackAt({2, 2}).top());
    // Set by hand, so that the check after the command shows that a refused save leaves the mark
    // alone. A save that succeeds clears it, as the test above expects.
    frame.changed = true;

    script.chooseFile("twice.btl").answerBox();
    run(Command::FileSave);
    EXPECT_THAT(script.texts(),
                ElementsAre(joinText("The battle is unsound and was not saved: ",
                                     battle.stackAt({2, 2}).top().unit->name, " stands in two places.")));
    EXPECT_TRUE(frame.changed);
    EXPECT_FALSE(std::filesystem::exists("twice.btl"));
}

TEST_F(BattleFlow, TheWindowsOwnLoopPlaysAPhasedBattleToTheVictoryDialog) {
    start("01_Orchard_Road.scn", "first1", Rule::ManualDefensiveFire);
    // This rule divides the turn into phases, and `NextTurn` has to carry the battle through all
    // of them. The checks below tell a battle that ran to its last turn, with losses, from one
    // that merely stopped.
    playUntil([&] { return frame.pbemControlEnded; });
    EXPECT_EQ(battle.clock.turn, battle.clock.lastTurn);
    EXPECT_NE(battle.lossTallies, LossTallies{});
    EXPECT_THAT(script.texts(), Contains("Time limit reached in scenario"));
    EXPECT_EQ(script.names().back(), "VictoryDialog");
}

/// Mono, 8 bits, 1,000 samples a second.
std::string silentWave(int seconds) {
    // The size after "RIFF" counts everything behind itself: 36 bytes of header and the samples.
    // For 60 seconds that is 60,000 samples, a size of 60,036 and a file of 60,044 bytes.
    std::ostringstream out;
    const std::uint32_t samples = seconds * 1'000;
    out << "RIFF";
    writeLittleEndian(out, 36 + samples);
    out << "WAVEfmt ";
    // Each value fills four bytes, low byte first, so two 16-bit fields share one value: the first
    // of a pair is the low half. `1U | 8U << 16` is one byte per sample frame, followed by 8 bits
    // per sample.
    for (std::uint32_t field : {16U, 1U | 1U << 16, 1'000U, 1'000U, 1U | 8U << 16}) writeLittleEndian(out, field);
    writeLittleEndian(out << "data", samples);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80 and not zero.
    return out.str() + std::string(samples, '\x80');
}

TEST_F(BattleFlow, TheVictoryPictureStaysForItsSoundWhenTheVictoryDialogCloses) {
    // All three sounds are replaced, so the outcome of the battle does not matter. A minute of
    // silence is far longer than the test needs, so the picture is still waiting for its sound
    // when it is looked at.
    for (const char* sound : {"Media/avictory.wav", "Media/nvictory.wav", "Media/xvictory.wav"}) {
        std::filesystem::remove(sound);
        folder.write(sound, silentWave(60));
    }
    open(BattleBuilder{}.turn(1, 1));
    frame.options.autoSave = false;
    frame.options.soundEffects = true;
    // A QPointer turns null when its object is deleted, so the assertion below proves that the
    // picture was found and also that it still exists after the victory dialog closed.
    QPointer<QDialog> picture;
    script.answer("VictoryDialog", [&](QDialog&) { picture = frame.findChild<QDialog*>("SoundPictureDialog"); })
        .acceptOthers();
    // The battle has a single turn; the limit of 20 only keeps a battle that never ends from
    // hanging the test.
    for (int phase = 0; phase < 20 && !frame.pbemControlEnded; ++phase) run(Command::NextTurn);

    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    QTest::keyClick(picture, Qt::Key_Escape);
    EXPECT_TRUE(picture->isHidden());
}

TEST_F(BattleFlow, ADamagedFileLeavesAnEmptyBattleThatCannotOverwriteIt) {
    start("01_Orchard_Road.scn", "second0");
    const std::string text = battleText();
    // The blank makes the "x" a word of its own where a number may be due. The temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    std::ofstream("cut.btl") << text.substr(0, text.size() / 2) << " x";
    // Drops the texts shown while the scenario was opened; ElementsAre below accepts the error
    // message and nothing else.
    script.forgetShown();
    frame.readBattleFile("cut.btl");
    EXPECT_THAT(script.texts(), ElementsAre("Error reading battle file"));
    EXPECT_TRUE(battle.occupiedHexes().empty());
    EXPECT_EQ(frame.path, "");
}

TEST_F(BattleFlow, EveryCommandHasAHandlerAndEveryViewOpensOnAnEmptyAndAFullBattle) {
    EXPECT_THAT(frame.commands.unboundIds(), ElementsAre());
    const auto runThoseThatOnlyShow = [&] {
        for (const CommandRow<Command>& row : commandRows()) {
            // The range goes by number, so a command whose number falls between these two is run
            // here too and must leave the battle text unchanged.
            if (row.id >= Command::Scheduled && row.id <= Command::HighlightSpotters) run(row.id);
        }
        run(Command::ShowParameterData);
        run(Command::ViewAiOrders);
    };
    script.acceptOthers();
    runThoseThatOnlyShow();
    start("03_Amber_Coast.scn", "second0");
    const std::string before = battleText();
    runThoseThatOnlyShow();
    EXPECT_EQ(battleText(), before);
}

TEST_F(BattleFlow, SettingsOutliveTheWindow) {
    open(BattleBuilder{});
    for (const Command command :
         {Command::SettingHexOutlines, Command::PanelBottom, Command::InitialViewLast, Command::View3DZoomOut}) {
        run(command);
    }
    // The first command flips the outlines, so the value is noted here rather than assumed. The
    // window has to close before the next one is made, since that one reads what was kept.
    const bool outlines = map().showHexOutlines();
    frame.options.introduction = false;
    frame.close();

    GameApp next({});
    EXPECT_EQ(next.frame().mapView->showHexOutlines(), outlines);
    EXPECT_EQ(next.frame().infoPanel->dockSide(), DockSide::Bottom);
    EXPECT_EQ(next.frame().mapView->viewMode(), ViewMode::ZoomOut3D);
    // Keeps these settings from reaching the tests that run later.
    clearProfile();
}

TEST(CommandLine, SwitchGroupsComeBeforeAFileNameWithBlanks) {
    EXPECT_EQ(parseCommandLine(""), StartOptions{});
    // After the groups the rest of the line is a single file name, so "battle one.btl" needs no
    // quotes.
    EXPECT_EQ(parseCommandLine("-hc -o battle one.btl"),
              (StartOptions{StartMode::NetworkCaller, "battle one.btl", true}));
    EXPECT_EQ(parseCommandLine(" -fe"), (StartOptions{StartMode::Email, "", false}));
}

TEST(FilePreview, TheDesignerFollowsTheLineThatClosesTheRecords) {
    const std::string header = "12\nTitle\n1944 6 5 7 0 0 1 8\n" + std::string(12, '\n');
    // A lone 0 closes the records, the next line is the designer and the remaining lines are
    // joined with blanks. After that point a 0 is plain text: "One", "0", "Two" gives "One 0 Two".
    // If the records are never closed, as in the last case, the title stays and both texts are
    // empty.
    const std::vector<std::pair<std::string, FilePreview>> cases = {
        {"6 3 4 10 1\n0\nAnn\nOne\n0\nTwo\n", {"Title", "8", "Ann", "One 0 Two"}},
        {"1 3 4 27 0 64 10 0 0 0\r\n0\r\nAnn\r\nOne\r\n", {"Title", "8", "Ann", "One"}},
        // Lone counts of none inside a strategy decision, and units whose ids look like tags.
        {"27 Which road?\n1 1944 6 5 9\n2\nHold\n0\nThe east road\n1\n1944 6 5 9 100 0 0 0 23 8 2\n"
         "    27 32 32 11 0 0 256\n    0 32 32 11 0 0 0\n2 1944 6 6 9 50 0 0 0 23 8 1\n    27 32 32 11 0 0 0\n"
         "4 1 0 0 0 23 8 0\n0\nAnn\nOne\nTwo\n",
         {"Title", "8", "Ann", "One Two"}},
        {"6 3 4 10 1\n", {"Title", "8", "", ""}},
    };
    for (const auto& [records, expected] : cases) {
        std::istringstream in(header + records);
        EXPECT_EQ(previewScenario(in), expected) << records;
    }
}

TEST(Victory, ReachingALevelCountsAndDefeatIsTestedFirst) {
    auto battle = BattleBuilder{}.build();
    EXPECT_THAT(outcomeText(battle, 0), testing::EndsWith(" Major Defeat"));
    // A score of 10 still counts as the level at 10, 19 falls short of 20 and is a draw, and 30
    // just reaches the last level.
    battle.victoryThresholds = {0, 10, 20, 30};
    EXPECT_THAT(outcomeText(battle, 10), testing::EndsWith(" Minor Defeat"));
    EXPECT_EQ(outcomeText(battle, 19), "Draw");
    EXPECT_THAT(outcomeText(battle, 30), testing::EndsWith(" Major Victory"));
}

}  // namespace
}  // namespace dunmarch

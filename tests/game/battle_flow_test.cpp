#include <fstream>
#include <sstream>

#include "frame_fixture.h"
#include "game/file/file_preview.h"
#include "game/info/victory_dialog.h"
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
        script.answer("ChooseDialog", [=](QDialog& dialog) { click(dialog, control); }).acceptOthers();
        ASSERT_TRUE(frame.readScenarioFile(scenario));
    }

    std::string battleText() const {
        std::ostringstream text;
        battle.writeState(text);
        return text.str();
    }

    /// The player passes, and the computer runs hidden.
    void playUntil(const std::function<bool()>& done) {
        while (!done() && !HasFailure()) {
            if (battle.isAiToMove()) {
                run(Command::AiRunHidden);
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
    frame.resetBattle();
    script.chooseFile("kept.btl");
    run(Command::FileOpen);
    EXPECT_EQ(battleText(), played);
    EXPECT_TRUE(battle.sidePlaysUnderFog(1));
    // The game's chance of reaction fire is not the file's, nor a fresh battle's.
    EXPECT_EQ(battle.reactionBase, GameState::gameReactionBase);
}

TEST_F(BattleFlow, TheWindowsOwnLoopPlaysAPhasedBattleToTheVictoryDialog) {
    start("01_Orchard_Road.scn", "first1", Rule::ManualDefensiveFire);
    playUntil([&] { return frame.pbemControlEnded; });
    EXPECT_EQ(battle.clock.turn, battle.clock.lastTurn);
    EXPECT_NE(battle.lossTallies, LossTallies{});
    EXPECT_THAT(script.texts(), Contains("Time limit reached in scenario"));
    EXPECT_EQ(script.names().back(), "VictoryDialog");
}

TEST_F(BattleFlow, ADamagedFileLeavesAnEmptyBattleThatCannotOverwriteIt) {
    start("01_Orchard_Road.scn", "second0");
    const std::string text = battleText();
    std::ofstream("cut.btl") << text.substr(0, text.size() / 2) << " x";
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
    const bool outlines = map().showHexOutlines();
    frame.options.introduction = false;
    frame.close();

    GameApp next({});
    EXPECT_EQ(next.frame().mapView->showHexOutlines(), outlines);
    EXPECT_EQ(next.frame().infoPanel->dockSide(), DockSide::Bottom);
    EXPECT_EQ(next.frame().mapView->viewMode(), ViewMode::ZoomOut3D);
    clearProfile();
}

TEST(CommandLine, SwitchGroupsComeBeforeAFileNameWithBlanks) {
    EXPECT_EQ(parseCommandLine(""), StartOptions{});
    EXPECT_EQ(parseCommandLine("-hc -o battle one.btl"),
              (StartOptions{StartMode::NetworkCaller, "battle one.btl", true}));
    EXPECT_EQ(parseCommandLine(" -fe"), (StartOptions{StartMode::Email, "", false}));
}

TEST(FilePreview, TheNotesFollowTheLastClosingLine) {
    std::istringstream in("12\nTitle\n1944 6 5 7 0 0 1 8\n" + std::string(12, '\n') +
                          "27 Choice\n0\n0\nAnn\nOne\nTwo\n");
    EXPECT_EQ(previewScenario(in), (FilePreview{"Title", "8", "Ann", "One Two"}));
}

TEST(Victory, ReachingALevelCountsAndDefeatIsTestedFirst) {
    auto battle = BattleBuilder{}.build();
    EXPECT_THAT(outcomeText(battle, 0), testing::EndsWith(" Major Defeat"));
    battle.victoryThresholds = {0, 10, 20, 30};
    EXPECT_THAT(outcomeText(battle, 10), testing::EndsWith(" Minor Defeat"));
    EXPECT_EQ(outcomeText(battle, 19), "Draw");
    EXPECT_THAT(outcomeText(battle, 30), testing::EndsWith(" Major Victory"));
}

}  // namespace
}  // namespace dunmarch

#include <QLineEdit>
#include <fstream>
#include <regex>

#include "game/ai/ai_dialog.h"
#include "playmodes/email/turn_file.h"
#include "support/gui/game_folder.h"
#include "watched_frame.h"

namespace dunmarch {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* scenario = "01_Orchard_Road.scn";

/// The player has the computer give his orders and play one phase for him.
void playPhase(WatchedFrame& frame) {
    GameState& battle = frame.gameState;
    if (frame.hasLocalControl() && battle.ownOrders().empty()) {
        battle.setAutomatic(frame.localSide, false);
        battle.aiControlled[frame.localSide] = Control::Manual;
    }
    const std::size_t ended = frame.phaseEnds.size();
    frame.run(Command::ActivateAi);
    child<AIDialog>(frame, "AIDialog").runHidden();
    ASSERT_TRUE(waitUntil([&] { return frame.phaseEnds.size() > ended; }));
}

void expectOnlyTheEnemyIsHidden(const WatchedFrame& frame) {
    const GameState& battle = frame.gameState;
    EXPECT_FALSE(battle.sidePlaysUnderFog(frame.localSide));
    EXPECT_TRUE(battle.sidePlaysUnderFog(otherSide(frame.localSide)));
    for (const HexCoord hex : battle.occupiedHexes()) {
        if (battle.occupyingSide(hex) == frame.localSide) {
            EXPECT_TRUE(battle.hexShowsUnits(hex)) << hex;
        } else if (battle.spotted[frame.localSide][hex] == SpotState::NotSeen) {
            EXPECT_FALSE(battle.hexShowsAnyUnits(hex)) << hex;
        }
    }
}

/// Someone with a computer of his own.
struct Correspondent {
    explicit Correspondent(const char* ownKey) : key(ownKey) { frame.run(Command::PlayByEmail); }
    void sitDown() const { std::filesystem::current_path(folder.path()); }

    const char* key;
    GameFolder folder;
    WatchedFrame frame;
};

class EmailPlay : public testing::Test {
protected:
    /// Ann starts the battle, as the side that moves first.
    void start(TurnFile::Kind kind, OptionalRules rules) {
        scrambled = kind != TurnFile::Kind::Plain;
        ann.sitDown();
        ann.frame.options.pbemEncryption = scrambled;
        ann.frame.options.pbemNoSave = kind == TurnFile::Kind::ScrambledNoSave;
        rememberRules(rules);
        reseedRandom(7);
        script.acceptOthers().answer("NewModemDialog", [](QDialog& dialog) { click(dialog, "fog"); });
        ASSERT_TRUE(ann.frame.readScenarioFile(scenario));
        ASSERT_TRUE(ann.frame.hasLocalControl());
        ann.frame.setPath("battle.bte");
    }

    void typeKey(const char* key) {
        script.answer("KeyDialog", [key](QDialog& dialog) { child<QLineEdit>(dialog, "key").setText(key); });
    }

    void playTurn(Correspondent& player, bool isFirst) {
        if (scrambled && isFirst) typeKey(player.key);
        player.frame.phaseEnds.clear();
        while ((player.frame.hasLocalControl() || player.frame.isPbemLocal()) && !HasFailure()) playPhase(player.frame);
    }

    /// Through a mail program, which adds its own lines and line ends.
    static void mail(const Correspondent& from, const Correspondent& to) {
        const std::string text = "Subject: your move\n\n" + fileText(from.folder.path() / "battle.bte");
        to.folder.write("battle.bte", std::regex_replace(text, std::regex("\n"), "\r\n"));
        to.sitDown();
    }

    ModalScript script;
    Correspondent ann{"apple"};
    Correspondent bob{"birch"};
    bool scrambled = false;
};

struct Agreement {
    TurnFile::Kind kind;
    const char* header;
    OptionalRules rules;
};

class EmailGame : public EmailPlay, public testing::WithParamInterface<Agreement> {};

TEST_P(EmailGame, IsPlayedToItsEndAndEachWatchesTheOthersTurn) {
    start(GetParam().kind, GetParam().rules);
    Correspondent *mover = &ann, *waiter = &bob;
    for (int turn = 0; !mover->frame.pbemControlEnded && !HasFailure(); ++turn) {
        SCOPED_TRACE(joinText("player turn ", turn));
        expectOnlyTheEnemyIsHidden(mover->frame);
        EXPECT_EQ(mover->frame.isPbemNoSave(), GetParam().kind == TurnFile::Kind::ScrambledNoSave);
        script.forgetShown();
        playTurn(*mover, /*isFirst=*/turn < 2);
        EXPECT_THAT(script.texts(), Contains("Battle file is ready to be E-Mailed to your opponent"));
        EXPECT_THAT(fileText("battle.bte"), StartsWith(GetParam().header));
        const BattleFacts sent = factsOf(mover->frame.gameState);

        mail(*mover, *waiter);
        if (scrambled && turn > 0) typeKey(waiter->key);
        script.answerBox("Yes");
        waiter->frame.phaseEnds.clear();
        waiter->frame.readBattleFile("battle.bte");
        waiter->frame.watchReplay();
        expectSamePhases(mover->frame.phaseEnds, waiter->frame.phaseEnds);
        EXPECT_EQ(factsOf(waiter->frame.gameState)["time"], sent.at("time"));
        std::swap(mover, waiter);
    }
    for (const Correspondent* player : {&ann, &bob}) {
        EXPECT_THAT(player->frame.getStatusCaption(), testing::EndsWith("(Completed)"));
        EXPECT_EQ(player->frame.gameState.clock.turn, player->frame.gameState.clock.lastTurn);
    }
    EXPECT_NE(ann.frame.gameState.lossTallies, LossTallies{});
    EXPECT_EQ(differences(factsOf(ann.frame.gameState), factsOf(bob.frame.gameState)), "");
}

INSTANTIATE_TEST_SUITE_P(Files, EmailGame,
                         testing::Values(Agreement{TurnFile::Kind::Plain, "----- PEM Header", {}},
                                         Agreement{TurnFile::Kind::Scrambled, "----- PEMX Header",
                                                   Rule::ManualDefensiveFire | Rule::AutomaticDefensiveFire},
                                         Agreement{TurnFile::Kind::ScrambledNoSave, "----- PEMY Header", {}}));

TEST_F(EmailPlay, ASaveInMidTurnKeepsTheReplayAndOpensOnlyWithTheSidesKey) {
    start(TurnFile::Kind::Scrambled, Rule::ManualDefensiveFire | Rule::AutomaticDefensiveFire);
    WatchedFrame& frame = ann.frame;
    playPhase(frame);
    playPhase(frame);
    std::vector<BattleFacts> played = frame.phaseEnds;
    const BattleFacts saved = factsOf(frame.gameState);
    typeKey(ann.key);
    frame.run(Command::FileSave);

    script.forgetShown();
    typeKey(bob.key);
    frame.readBattleFile("battle.bte");
    EXPECT_THAT(script.texts(), ElementsAre("Error reading battle file"));
    EXPECT_TRUE(frame.gameState.occupiedHexes().empty());

    typeKey(ann.key);
    frame.readBattleFile("battle.bte");
    EXPECT_EQ(differences(saved, factsOf(frame.gameState)), "");
    expectOnlyTheEnemyIsHidden(frame);
    playTurn(ann, /*isFirst=*/false);
    played.insert(played.end(), frame.phaseEnds.begin(), frame.phaseEnds.end());

    mail(ann, bob);
    bob.frame.readBattleFile("battle.bte");
    bob.frame.watchReplay();
    expectSamePhases(played, bob.frame.phaseEnds);
}

TEST_F(EmailPlay, TheReceivedFileOutlivesCancelAndSaveAndEscapeSkipsToTheTurn) {
    start(TurnFile::Kind::Plain, {});
    playTurn(ann, /*isFirst=*/true);
    mail(ann, bob);
    WatchedFrame& frame = bob.frame;
    const std::string received = fileText("battle.bte");

    script.answerBox("Cancel");
    frame.readBattleFile("battle.bte");
    EXPECT_EQ(frame.path, "");

    script.answerBox("Yes");
    frame.readBattleFile("battle.bte");
    frame.run(Command::FileSave);
    EXPECT_EQ(fileText("battle.bte"), received);

    QTest::keyClick(&frame, Qt::Key_Escape);
    EXPECT_TRUE(frame.hasLocalControl());
    expectOnlyTheEnemyIsHidden(frame);
}

TEST_F(EmailPlay, LettingTheComputerPlayDoesNotLiftTheFogFromAnOpponentWhoDidTheSame) {
    start(TurnFile::Kind::Plain, {});
    ann.frame.gameState.aiControlled[1] = Control::Automatic;
    ann.frame.run(Command::Side0Automatic);
    expectOnlyTheEnemyIsHidden(ann.frame);
}

TEST(HotSeat, NeitherPlayerSeesTheOthersHiddenUnits) {
    const GameFolder folder;
    ModalScript script;
    WatchedFrame frame;
    const GameState& battle = frame.gameState;
    const auto expectNothingShown = [&](QDialog&) {
        for (const HexCoord hex : battle.occupiedHexes()) {
            if (battle.isSpottedByEnemy(hex) != SpotState::NotSeen) continue;
            EXPECT_FALSE(battle.hexShowsAnyUnits(hex)) << hex;
        }
    };
    frame.run(Command::HotSeat);
    rememberRules({});
    script.acceptOthers().answer("RuleDialogAlt").answer("MessageBox", expectNothingShown);
    ASSERT_TRUE(frame.readScenarioFile(scenario));

    // Without a file the turn cannot be handed over, until the player saves it after all.
    script.cancelFile();
    playPhase(frame);
    EXPECT_FALSE(frame.hasLocalControl());
    expectOnlyTheEnemyIsHidden(frame);
    script.chooseFile("battle.btt").answer("MessageBox", expectNothingShown).answerBox("No");
    frame.run(Command::FileSave);

    for (int turn = 0; turn < 2; ++turn) {
        const Side mover = battle.clock.sideToMove;
        ASSERT_EQ(frame.localSide, mover);
        expectOnlyTheEnemyIsHidden(frame);

        script.forgetShown();
        script.answer("MessageBox", expectNothingShown).answerBox("Yes");
        script.cancel("ReportOKCancelDialog", [&](QDialog&) { expectOnlyTheEnemyIsHidden(frame); });
        playPhase(frame);
        frame.watchReplay();
        EXPECT_THAT(script.texts(), Contains(joinText("Ready for ", sideName(otherSide(mover)), " player")));
    }
}

}  // namespace
}  // namespace dunmarch

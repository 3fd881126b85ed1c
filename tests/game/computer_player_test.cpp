#include <QPlainTextEdit>
#include <QScreen>

#include "frame_fixture.h"

namespace dunmarch {
namespace {

class ComputerPlayer : public FrameFixture {
protected:
    static constexpr HexCoord start{20, 5};

    /// The enemy stands far off in the left column and cannot fire; one battalion of ours waits on the right.
    static BattleBuilder farFront() {
        BattleBuilder builder(30, 12);
        builder.unit({0, 5}, infantry().side(1).hardAttack(0).softAttack(0));
        builder.unit(start, infantry().name("Rifles"));
        return builder;
    }

    QDialog& aiDialog() const { return child<QDialog>(frame, "AIDialog"); }
    std::string shownText() const { return child<QPlainTextEdit>(aiDialog(), "action").toPlainText().toStdString(); }
    HexCoord riflesHex() const { return battle.findUnitHex(entryNamed(battle.orderOfBattle, "Rifles")).value().hex; }
    void orderDivisionTo(HexCoord target) {
        battle.orderOrganization(entryNamed(battle.orderOfBattle, "Side 0 Division"), target, ExistingOrder::Replace);
    }
};

TEST_F(ComputerPlayer, ARunThatWasHeldOpenStartsTheWholeTurnAgainAtTheNextPhaseCommand) {
    open(farFront());
    // Automatic without planning, so that only the order below moves anybody.
    battle.aiControlled[0] = Control::Automatic;
    run(Command::ActivateAi);
    ASSERT_TRUE(aiDialog().isVisible());
    ASSERT_EQ(shownText(), "A/I processing completed");
    click(aiDialog(), "cancel");

    // While the phase is held open the player gives an order, and then lets the computer go on.
    orderDivisionTo({10, 5});
    run(Command::NextPhase);
    EXPECT_NE(riflesHex(), start);
    EXPECT_THAT(shownText(), testing::StartsWith("Moving units"));
    click(aiDialog(), "cancel");
}

TEST_F(ComputerPlayer, MakingASideAutomaticFreesTheOtherOnlyWhereOnePersonPlaysBoth) {
    struct Case {
        PlayMode mode;
        bool otherStaysAutomatic;
    };
    for (const auto [mode, otherStaysAutomatic] : {Case{PlayMode::Normal, false}, Case{PlayMode::HotSeat, true}}) {
        open(farFront());
        frame.playMode = mode;
        frame.localSide = 0;
        // As the other player left his side: the computer plays it, hidden from this one.
        battle.setAutomaticWithFog(1);

        run(Command::Side0Automatic);
        EXPECT_TRUE(battle.isAutomatic(0));
        EXPECT_EQ(battle.isAutomatic(1), otherStaysAutomatic) << toInt(mode);
        EXPECT_EQ(battle.sidePlaysUnderFog(1), otherStaysAutomatic) << toInt(mode);
        if (aiDialog().isVisible()) click(aiDialog(), "cancel");
    }
}

TEST_F(ComputerPlayer, NoRunMovesTheSideOfAPlayerAtAnotherComputer) {
    open(farFront());
    frame.playMode = PlayMode::HotSeat;
    frame.localSide = 1;
    orderDivisionTo({10, 5});

    for (const Command command : {Command::ActivateAi, Command::ActivateAiMovement, Command::ActivateAiFiring}) {
        run(command);
        EXPECT_FALSE(aiDialog().isVisible()) << toInt(command);
        EXPECT_EQ(frame.statusBar->statusText().toStdString(), "Invalid command while under Remote Control")
            << toInt(command);
    }
    EXPECT_EQ(riflesHex(), start);
}

TEST_F(ComputerPlayer, TheActionDialogStandsInTheBottomRightCornerOfTheScreen) {
    open(farFront());
    run(Command::ActivateAi);
    ASSERT_TRUE(aiDialog().isVisible());
    const QRect screen = frame.screen()->geometry();
    EXPECT_EQ(aiDialog().frameGeometry().bottomRight(), screen.bottomRight() - QPoint(20, 60));
}

}  // namespace
}  // namespace dunmarch

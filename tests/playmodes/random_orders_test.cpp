/*
 * Plays a battle by random orders while it is being recorded, then replays the record in a second
 * window and checks that both went through the same states. CarelessPlayer works the menus and the
 * mouse from its own seeded dice, the test asks for the next phase, and WatchedFrame notes the
 * facts as a phase ends. The first window ends its record and hands over its notes before the
 * viewer opens the same file.
 */
#include <QApplication>
#include <QListWidget>
#include <numeric>
#include <random>

#include "support/gui/game_folder.h"
#include "watched_frame.h"

namespace dunmarch {
namespace {

/// Gives orders at random through the menus and the mouse, near the enemy by preference.
class CarelessPlayer : public QObject {
public:
    // The filter sits on the application, so it also sees dialogs that open in the middle of an
    // order. The player refers to the window and its battle, and must be destroyed before them.
    CarelessPlayer(WatchedFrame& window, unsigned seed) : frame(window), dice(seed) { qApp->installEventFilter(this); }

    void giveOrder() {
        const std::vector<HexCoord> own = hexesOf(battle.clock.sideToMove);
        const std::vector<HexCoord> enemies = hexesOf(otherSide(battle.clock.sideToMove));
        // Both lists must hold something: pick takes a remainder by the size, and std::ranges::min
        // needs at least one element.
        if (own.empty() || enemies.empty()) return;
        const HexCoord hex = pick(own);
        const HexCoord enemy = std::ranges::min(enemies, {}, [&](HexCoord other) { return hexDistance(hex, other); });
        // Takes the first positions of the stack, counted from 1: with three units and a remainder
        // of 1 it selects positions 1 and 2.
        std::vector<int> positions(dice() % battle.stackSize(hex) + 1);
        std::iota(positions.begin(), positions.end(), 1);
        frame.selectHexUnitsAndScroll(hex, positions, ScrollGoal::InView);

        // Results 0 to 3 have cases of their own, while 4 and 5 both fall to the menu orders.
        // Commands here go through commands.run, since frame.run would fail the test when one is
        // refused.
        switch (dice() % 6) {
            case 0: dragTo(enemy); break;
            case 1:
                dragTo(enemy);
                frame.commands.run(pick(std::array{Command::ResolveAssault, Command::UndoLastMovement}));
                break;
            case 2: fireAt(enemy); break;
            case 3:
                frame.selectHexAndScroll(enemy, ScrollGoal::InView);
                frame.commands.run(Command::AirMission);
                break;
            default: frame.commands.run(pick(menuOrders));
        }
    }

private:
    /// Picks a line of every list that is put before him.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The row is chosen before the list handles its own Show event, and returning false lets
        // that event go on to it.
        auto* list = event->type() == QEvent::Show ? qobject_cast<QListWidget*>(watched) : nullptr;
        if (list != nullptr && list->count() > 0) list->setCurrentRow(static_cast<int>(dice() % list->count()));
        return false;
    }

    static constexpr std::array menuOrders = [] {
        using enum Command;
        return std::array{ToTopOfStack,   ToBottomOfStack, TurnClockwise,    TurnCounterclockwise, ChangeTravelMode,
                          ChangeRailMode, ToggleDiggingIn, DamageRail,       CombineBreakdown,     ReconSpotting,
                          GoOnFoot,       RemoveFromMap,   UndoLastMovement, BridgeOperations,     ClearMines,
                          LayMines,       DamageBridge,    CancelAssault,    ResolveAssault,       ShowOdds,
                          MoveUp};
    }();

    template <class Choices>
    typename Choices::value_type pick(const Choices& choices) {
        return choices[dice() % choices.size()];
    }

    std::vector<HexCoord> hexesOf(Side side) const {
        std::vector<HexCoord> hexes;
        for (const HexCoord hex : battle.map.allHexes()) {
            if (battle.occupyingSide(hex) == side) hexes.push_back(hex);
        }
        return hexes;
    }

    // Mouse events go to the viewport, so the scroll offset comes off: map pixel 500 under an
    // offset of 200 is viewport pixel 300.
    QPoint pointOf(HexCoord hex) const { return frame.mapView->hexToPixel(hex) - frame.mapView->scrollOffset(); }

    void dragTo(HexCoord hex) const {
        QTest::mousePress(frame.mapView->viewport(), Qt::LeftButton, {}, pointOf(frame.hotSpot()));
        QTest::mouseRelease(frame.mapView->viewport(), Qt::LeftButton, {}, pointOf(hex));
    }

    void fireAt(HexCoord hex) const {
        frame.run(Command::MoveFireMode);
        QTest::mouseClick(frame.mapView->viewport(), Qt::RightButton, {}, pointOf(hex));
        frame.run(Command::MoveFireMode);
    }

    WatchedFrame& frame;
    const GameState& battle = frame.gameState;
    std::mt19937 dice;
};

using RandomOrders = testing::TestWithParam<Game>;

TEST_P(RandomOrders, AreAllRecorded) {
    const Game& game = GetParam();
    const GameFolder folder;
    ModalScript script;
    std::vector<BattleFacts> played;
    {
        WatchedFrame frame;
        frame.continuousModeArmed = frame.continuousMode = true;
        frame.lastPhase = game.phases;
        rememberRules(game.rules);
        reseedRandom(game.seed);
        script.acceptOthers().answer("ChooseDialog").chooseFile("battle.btr");
        ASSERT_TRUE(frame.readScenarioFile(game.scenario));
        frame.run(Command::RecordBattle);
        frame.setDrawingSuspended(true);

        CarelessPlayer player(frame, game.seed);
        // The loop counts on one phase ending per round. If 20 tries do not end it, the number of
        // ended phases falls behind, the inner loop asks no more, and the size check below fails.
        for (std::size_t phase = 0; phase < game.phases; ++phase) {
            for (int order = 0; order < 100; ++order) player.giveOrder();
            frame.commands.run(Command::CancelAssault);
            // Placing a reinforcement keeps the phase going.
            for (int tries = 0; tries < 20 && frame.phaseEnds.size() == phase; ++tries) frame.run(Command::NextPhase);
        }
        frame.run(Command::RecordBattle);
        played = frame.phaseEnds;
    }
    ASSERT_EQ(played.size(), game.phases);
    // Equal losses at both ends would mean that hardly anything happened, and the comparison would
    // prove little.
    ASSERT_NE(played.front().at("losses"), played.back().at("losses"));

    WatchedFrame viewer;
    script.chooseFile("battle.btr").cancel("ReportOKCancelDialog");
    viewer.run(Command::FileReplay);
    viewer.watchReplay();
    expectSamePhases(played, viewer.phaseEnds);
}

INSTANTIATE_TEST_SUITE_P(Battles, RandomOrders,
                         testing::Values(Game{"01_Orchard_Road.scn", {}, 1, 8},
                                         Game{"01_Orchard_Road.scn", Rule::ManualDefensiveFire, 2, 24},
                                         Game{"02_Sarn_Crossing.scn", {}, 3, 8},
                                         Game{"03_Amber_Coast.scn", {}, 4, 12}));

}  // namespace
}  // namespace dunmarch

/*
 * Plays orders in the real main window and checks what they do to the battle, the selection and
 * the status line. A test opens a built battle, selects units, gives an order by mouse, key or
 * command, and then reads `battle` and `frame`. Answers to modal dialogs are scripted before the
 * order that raises them, because the order does not return until the dialog is closed. In many of
 * the later tests the scripted answer also changes the battle by a team mate's message while the
 * dialog is open; the order must then still reach the units that were chosen, though their
 * positions and records have changed.
 */
#include <QLabel>
#include <QScreen>
#include <fstream>

#include "frame_fixture.h"
#include "platform/controls.h"
#include "playmodes/messages/message_encoder.h"
#include "playmodes/messages/replay_file.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

class Orders : public FrameFixture {
protected:
    static constexpr HexCoord home{4, 4};
    // Directly above `home`: a step up lowers the second coordinate by one, as when the keypad's 8
    // takes a stack from {4, 5} to {4, 4}.
    static constexpr HexCoord enemy{4, 3};

    /// Enemies that cannot shoot back, so that no opportunity fire interrupts.
    static UnitSpec harmless() { return infantry().side(1).hardAttack(0).softAttack(0); }
    // The smallest battle with a target: a harmless enemy next to `home`, spotted for side 0, to
    // which the tests add their own units.
    static BattleBuilder contact() { return BattleBuilder{}.unit(enemy, harmless()).spotted(enemy, 0); }

    // Positions count from 1 at the top of the stack. Fetch the unit again after a message has
    // rewritten its hex rather than keep the reference, since the record may have been replaced.
    HexUnit& unitAt(HexCoord hex, int position = 1) { return *battle.stackAt(hex).unitAt(position); }
    std::string status() const { return frame.statusBar->statusText().toStdString(); }
    // The action runs later, when the dialog is up, so it keeps copies of its arguments; `list`
    // must point to a string that lives until then, such as a literal. Rows count from 0, so row 1
    // is the unit at position 2.
    static ModalScript::Action choose(const char* list, int row) {
        return [=](QDialog& dialog) { child<ListBox>(dialog, list).setCurrentRow(row); };
    }
    /// The names of the units selected in the hot spot, from the top, between blanks.
    std::string selectedNames() const {
        std::string names;
        for (const HexUnit& unit : battle.selectedUnits(frame.hotSpot(), frame.selectedPositions())) {
            names += (names.empty() ? "" : " ") + std::string(unit.unit->name);
        }
        return names;
    }

    /// A team mate's own copy of the battle: what he does in it reaches the frame only through his messages, which
    /// give the hexes that they name new records of their units.
    struct TeamMate {
        // Messages go straight to the dispatcher of the frame, with no transport between, and the
        // player they are meant for is ignored.
        TeamMate(const BattleBuilder& builder, MainFrame& frame)
            : battle(builder.build<GameState>()),
              messages(battle, [&frame](std::string_view message, PlayerId) { frame.dispatchGameMessage(message); }) {}

        // Must stay declared before `messages`, which is constructed from it.
        TestBattle<GameState> battle;
        MessageEncoder messages;
    };
    using TeamMateChange = std::function<void(TeamMate&)>;

    /// The home stack of the tests in which a team mate rewrites it: "Mate" on top, then "Chosen" and "Other".
    static BattleBuilder sharedStack() {
        // The unit added first stands on top, so the three have positions 1, 2 and 3 in this
        // order.
        return BattleBuilder{}
            .unit(home, infantry().name("Mate"))
            .unit(home, infantry().name("Chosen"))
            .unit(home, infantry().name("Other"));
    }
    static constexpr HexCoord mateTo{4, 5};
    /// The team mate moves "Mate" off the top of the home stack.
    static void mateLeaves(TeamMate& mate) {
        // The mate's own copy is changed first and then the message is sent from it. "Chosen" and
        // "Other" move up to positions 1 and 2.
        mate.battle.moveUnitsToHex(home, mateTo, {1});
        mate.messages.sendStackMove(home, mateTo);
    }
    /// The team mate puts "Other" on top of the home stack.
    static void otherGoesOnTop(TeamMate& mate) {
        // The command returns an empty text on success. The order from the top is then "Other",
        // "Mate", "Chosen".
        ASSERT_EQ(mate.battle.toTopOfStackCommand(home, {3}), "");
        mate.messages.sendHexUpdate(home);
    }

    /// The units that the player picked, what the team mate does to their stack, and the names of the picked units
    /// that stay picked.
    struct RewriteCase {
        // Positions from 1, as they are before the change.
        StackPositions picked;
        TeamMateChange change;
        std::string stillPicked;
    };
    static std::vector<RewriteCase> rewriteCases() {
        // Each case would fail if the selection were kept by position. When "Mate" leaves,
        // position 2 passes from "Chosen" to "Other" and position 1 to "Chosen", so a picked
        // "Mate" must leave nobody picked. When "Other" goes on top, positions 1 and 2 would name
        // "Other" and "Mate" instead of "Mate" and "Chosen".
        return {
            {{2}, mateLeaves, "Chosen"},
            {{1, 3}, mateLeaves, "Other"},
            {{1, 2}, otherGoesOnTop, "Mate Chosen"},
            {{1}, mateLeaves, ""},
        };
    }
};

TEST_F(Orders, AStackMovesByDragAndKeyAndThenFires) {
    open(contact().unit({4, 7}, armor().speed(30)));
    selectStack({4, 7});
    dragTo({4, 5});
    // The drag ended on {4, 5}, so one step up reaches `home`.
    press(Qt::Key_8, Qt::KeypadModifier);
    ASSERT_EQ(battle.stackSize(home), 1) << status();
    EXPECT_EQ(frame.hotSpot(), home);
    EXPECT_TRUE(frame.changed);

    script.answer("ReportOKDialog");
    // With Ctrl held a right click orders fire; without it, as in the assault tests, it begins an
    // assault.
    rightClick(enemy, Qt::ControlModifier);
    EXPECT_TRUE(unitAt(enemy).has(Status::UnderFire)) << status();
}

TEST_F(Orders, AfterADragTheShadingAndTheCoordinatesAreOfTheHexReached) {
    open(BattleBuilder{}.unit({4, 7}, armor().speed(30)));
    const auto coordinates = [&] { return child<QLabel>(*frame.statusBar, "coordinates").text().toStdString(); };
    selectStack({4, 7});
    dragTo({4, 5});
    EXPECT_EQ(coordinates(), "(4, 5)");

    run(Command::ShadeReachableHexes);
    // The first path hex is the one where the stack stands. Shading left over from before the next
    // drag would still begin at {4, 5}.
    ASSERT_EQ(frame.pathHexes.at(0).hex, HexCoord(4, 5));
    dragTo({4, 3});
    ASSERT_EQ(battle.stackSize({4, 3}), 1) << status();
    EXPECT_EQ(frame.pathHexes.at(0).hex, HexCoord(4, 3));
    EXPECT_EQ(coordinates(), "(4, 3)");
}

TEST_F(Orders, UndoTakesBackAWholePathButNeverAnAssault) {
    open(BattleBuilder{}.unit(enemy, harmless().strength(1)).spotted(enemy, 0).unit({4, 7}, armor().speed(30)));
    selectStack({4, 7});
    dragTo(home);
    // Cleared so that the undo itself has to set it again.
    frame.changed = false;
    // One key press takes the stack back over all three hexes, from {4, 4} to {4, 7}.
    press(Qt::Key_U);
    ASSERT_EQ(battle.stackSize({4, 7}), 1);
    EXPECT_TRUE(frame.changed);

    selectStack({4, 7});
    dragTo(home);
    script.answerBox().answer("ReportOKDialog");
    rightClick(enemy);
    ASSERT_EQ(battle.defendingHex(), enemy);
    run(Command::ResolveAssault);
    press(Qt::Key_U);
    // The attackers hold the hex they assaulted, and the undo has not returned them to the place
    // they set out from.
    EXPECT_EQ(battle.occupyingSide(enemy), 0);
    EXPECT_FALSE(battle.isOccupied({4, 7}));
}

TEST_F(Orders, AMoveIntoAMinefieldIsAttacked) {
    open(BattleBuilder{}.unit({4, 7}, armor()).hexFlags({4, 6}, HexFlag::Mines1));
    selectStack({4, 7});
    script.answer("ReportOKDialog");
    // The report comes up during this drag, which is why its answer is already scripted.
    dragTo({4, 6});
    EXPECT_EQ(script.shown().at(0).caption, "Mine Attack Report");
}

TEST_F(Orders, ADragThatCommitsNobodyTakesBackOnlyAnAssaultThatItBegan) {
    const HexCoord other{4, 5};
    open(contact().unit(other, harmless()).spotted(other, 0).unit(home, infantry().status(Status::Disrupted)));
    selectStack(home);
    script.answerBox();
    dragTo(enemy);
    // A disrupted unit cannot be committed, so the assault that the drag began is dropped again.
    EXPECT_EQ(battle.defendingHex(), noHex);

    // With an assault pending elsewhere, the drag has replaced it by its own.
    clickHex(other);
    run(Command::BeginAssault);
    ASSERT_EQ(battle.defendingHex(), other);
    selectStack(home);
    script.answerBox();
    dragTo(enemy);
    // Again nobody is committed, yet this time the defending hex is not cleared, nor does it go
    // back to `other`.
    EXPECT_EQ(battle.defendingHex(), enemy);
}

TEST_F(Orders, AnAssaultByRightClickWithNobodySelectedShowsItsEmptyStatus) {
    open(contact().unit(home, infantry()));
    // A single click makes the hex the hot spot without selecting its units; that takes the double
    // click of selectStack.
    clickHex(home);
    ASSERT_TRUE(frame.selectedPositions().empty());
    script.answerBox();
    rightClick(enemy);
    ASSERT_EQ(script.shown().size(), 1U);
    EXPECT_EQ(script.shown().front().caption, "Assault Status");
    // The box tells the status of the selected units, and with none selected there is nothing to
    // tell.
    EXPECT_EQ(script.shown().front().text, "");
    EXPECT_EQ(battle.defendingHex(), noHex);
}

TEST_F(Orders, UnitsCommittedBeforeARefusedOneChangeTheBattle) {
    open(contact().unit(home, infantry()).unit(home, infantry().status(Status::Disrupted)));
    // The assault begins against the hot spot, so the enemy hex is clicked first and the attackers
    // are selected afterwards.
    clickHex(enemy);
    run(Command::BeginAssault);
    selectStack(home);
    frame.changed = false;
    run(Command::AddToAssault);
    // The healthy unit on top is committed before the disrupted one below it is refused. The
    // refusal must not hide that the battle has changed, and its message is what the status line
    // shows.
    EXPECT_TRUE(unitAt(home).has(PhaseMark::Attacking));
    EXPECT_TRUE(frame.changed);
    EXPECT_EQ(status(), battle.lastAssaultMessage);
}

TEST_F(Orders, FireGoesToTheChosenTargetButNotToAGreyOne) {
    open(contact()
             .unit(enemy, harmless())
             .unit(enemy, armor().side(1).hardAttack(0).softAttack(0))
             .unit(home, infantry().hardAttack(0)));
    selectStack(home);
    // Row 2 is the armor at position 3, which a unit with a hard attack of 0 cannot harm. Choosing
    // it must leave the unit free to fire, so no report is scripted here.
    script.answer("TargetDialog", choose("units", 2));
    rightClick(enemy, Qt::ControlModifier);
    EXPECT_FALSE(unitAt(home).has(Status::HasFired));

    // Row 1 is the second infantry unit, at position 2. The unit on top must stay untouched, which
    // shows that the choice counts and not the order of the stack.
    script.answer("TargetDialog", choose("units", 1)).answer("ReportOKDialog");
    rightClick(enemy, Qt::ControlModifier);
    EXPECT_FALSE(unitAt(enemy, 1).has(Status::UnderFire));
    EXPECT_TRUE(unitAt(enemy, 2).has(Status::UnderFire));
}

TEST_F(Orders, RepeatedChemicalFireStopsWithTheLastRound) {
    open(contact().unit({4, 7}, artillery().with(Capability::Chemical)));
    // A single round for side 0, so that the repetition has to stop after the first fire.
    battle.chemicalAmmo[0] = 1;
    run(Command::UseAlternateFire);
    selectStack({4, 7});
    script.answer("AltFireDialog", [](QDialog& dialog) {
        // The battery was given the chemical capability alone, so mines are not on offer.
        EXPECT_FALSE(child<QPushButton>(dialog, "mines").isEnabled());
        click(dialog, "chemicals");
    });
    script.answer("ReportOKDialog");
    rightClick(enemy, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(battle.chemicalAmmo[0], 0);
}

TEST_F(Orders, TheArtilleryDialogClosesWithItsLastBattery) {
    open(contact().unit(home, infantry()).unit({4, 8}, artillery()));
    press(Qt::Key_E);
    const auto& dialog = child<QDialog>(frame, "ArtDialog");
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_FALSE(frame.isMoveMode());
    // Aside on the screen, whatever the size of the main window.
    const QRect screen = dialog.screen()->geometry();
    const QSize outside = dialog.frameGeometry().size();
    // The middle of the dialog stands at three quarters of the screen's width and height. On a
    // screen of 1920 by 1080, a dialog of 400 by 300 with its frame is placed at 1440 - 200 = 1240
    // and 810 - 150 = 660.
    EXPECT_EQ(dialog.pos(),
              QPoint(screen.width() * 3 / 4 - outside.width() / 2, screen.height() * 3 / 4 - outside.height() / 2));

    script.acceptOthers();
    rightClick(enemy, Qt::AltModifier);
    EXPECT_GT(script.shown().size(), 1U);
    // The only battery has now fired, so the dialog goes away by itself and the window returns to
    // move mode. The next E finds nothing to show and says so in the status line.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(frame.isMoveMode());
    press(Qt::Key_E);
    EXPECT_EQ(status(), "No artillery units available");
}

TEST_F(Orders, AnAirStrikeSpendsTheChosenAircraft) {
    open(contact().unit(home, infantry()).airUnit(bomber().side(1)).airUnit(bomber()).airUnit(bomber()));
    clickHex(enemy);
    script.answer("AirMissionDialog", choose("aircraft", 0)).answer("ReportOKDialog");
    press(Qt::Key_A);
    // The first aircraft belongs to side 1 and is not offered, so row 0 of the dialog is the
    // aircraft at position 2.
    EXPECT_TRUE(battle.airUnits.atPosition(2)->has(Status::MissionFlown)) << status();
    EXPECT_FALSE(battle.airUnits.atPosition(3)->has(Status::MissionFlown));
    EXPECT_TRUE(frame.changed);
}

TEST_F(Orders, OnlyAWholeDitchOrBridgeCanBeChosenForDamage) {
    open(BattleBuilder{}.unit(home, engineers()));
    selectStack(home);
    run(Command::DamageBridge);
    // With no bridge or ditch next to the hex, the command ends in the status line and raises no
    // dialog.
    EXPECT_EQ(status(), "No valid bridge or AT ditch exists adjacent to current Hot Spot hex");

    // A ditch on the lower hexside alone is preselected as hexside 3. The checks run inside the
    // scripted cancel, while the dialog is open.
    battle.antiTankDitchMasks[home] = HexDirection::Down;
    script.cancel("BridgeDamageDialog",
                  [](QDialog& dialog) { EXPECT_TRUE(child<QRadioButton>(dialog, "hexside3").isChecked()); });
    run(Command::DamageBridge);

    // With the same hexside set in this mask as well, the dialog still opens, but its OK button is
    // disabled.
    battle.setHexsideMask(home, HexDirection::Down);
    script.cancel("BridgeDamageDialog",
                  [](QDialog& dialog) { EXPECT_FALSE(child<QPushButton>(dialog, "ok").isEnabled()); });
    run(Command::DamageBridge);
}

TEST_F(Orders, ACommandActsOnTheUnitsPickedInTheSelectionDialog) {
    open(BattleBuilder{}.unit(home, infantry()).unit(home, infantry()));
    clickHex(home);
    // Row 1 stands for position 2, so the D key must set the second unit to digging in and leave
    // the first alone.
    script.answer("SelectionDialog", choose("units", 1));
    press(Qt::Key_Space);
    press(Qt::Key_D);
    EXPECT_THAT(frame.selectedPositions(), ElementsAre(2));
    EXPECT_FALSE(unitAt(home, 1).has(Status::DiggingIn));
    EXPECT_TRUE(unitAt(home, 2).has(Status::DiggingIn));
}

TEST_F(Orders, EachUnitCommandReachesItsOwnRule) {
    const std::pair<Command, Status> cases[] = {
        {Command::ChangeTravelMode, Status::TravelMode}, {Command::SaveMovementCosts, Status::MovementReserved},
        {Command::ToggleDiggingIn, Status::DiggingIn},   {Command::GoOnFoot, Status::OnFoot},
        {Command::LayMines, Status::LayingMines},
    };
    // One unit that meets the conditions of all five commands, so that the same stack serves each
    // case.
    open(BattleBuilder{}.unit(
        home, engineers().movementClass(UnitClass::Motorized).speed(10).with(Capability::MineClearing)));
    const HexUnit fresh = unitAt(home);
    for (const auto& [command, effect] : cases) {
        // Restores the untouched record, since the effect of one command could bar the next. The
        // selection and the changed flag are set anew for the same reason.
        unitAt(home) = fresh;
        frame.changed = false;
        frame.selectHexUnits(home, {1});
        run(command);
        EXPECT_TRUE(unitAt(home).has(effect) && frame.changed) << toInt(command) << ": " << status();
    }
}

TEST_F(Orders, AltOrdersTheWholeDivisionInsteadOfMoving) {
    open(BattleBuilder{}
             .organization("Corps", Echelon::Corps, 0)
             .organization("Division", Echelon::Division, 0, "Corps")
             .organization("Regiment", Echelon::Regiment, 0, "Division")
             .unit(home, infantry().in("Regiment")));
    selectStack(home);
    // Without Alt the keypad's 3 would be a move. With it the stack stays, and the order goes to
    // the division, two levels above the unit and one below the corps.
    press(Qt::Key_3, Qt::KeypadModifier | Qt::AltModifier);
    EXPECT_TRUE(battle.isOccupied(home));
    EXPECT_TRUE(map().showAiOrders());
    EXPECT_EQ(map().highlightedOrganization(), &entryNamed(battle.orderOfBattle, "Division"));
}

TEST_F(Orders, ADeceptionUnitIsDeployedThoughATeamMatesMoveRewroteItsHexUnderTheDialog) {
    constexpr HexCoord decoyHex{4, 7};
    constexpr HexCoord mateHex{4, 8};
    // The range of 3 just reaches from `home` at {4, 4} to the decoy at {4, 7}.
    open(BattleBuilder{}
             .unit(decoyHex, infantry().with(Capability::DeceptionUnit).name("Decoy"))
             .unit(mateHex, infantry().name("Mate"))
             .parameters([](ParameterData& parameters) { parameters.deceptionRange[0] = 3; }));
    clickHex(home);
    script.answer("DeceptionDialog", [&](QDialog& dialog) {
        auto& available = child<ListBox>(dialog, "available");
        available.setCurrentRow(0);
        // The team mate's message replaces both hexes of his move, and with them the records of their units.
        battle.moveUnitsToHex(mateHex, decoyHex, {1});
        MessageEncoder(battle, [&](std::string_view message, PlayerId) {
            frame.dispatchGameMessage(message);
        }).sendStackMove(mateHex, decoyHex);
        // Leaving the row and coming back makes the dialog look at the decoy again, now that its
        // record has been replaced.
        available.setCurrentRow(-1);
        available.setCurrentRow(0);
        EXPECT_TRUE(child<QPushButton>(dialog, "ok").isEnabled());
    });
    run(Command::DeceptionUnits);
    // The mate's unit has stayed in the hex, and the decoy alone has gone to the deception stack.
    ASSERT_EQ(battle.stackSize(decoyHex), 1);
    EXPECT_EQ(battle.stackAt(decoyHex).top().unit->name, "Mate");
    ASSERT_EQ(battle.deceptionStacks[home].count(), 1);
    EXPECT_EQ(battle.deceptionStacks[home].top().unit->name, "Decoy");
}

TEST_F(Orders, FireGoesOnWithTheUnitsThatWereChosenThoughATeamMatesMoveChangedTheirHexUnderTheTargetDialog) {
    constexpr HexCoord mateTo{4, 5};
    open(contact()
             .unit(enemy, harmless())
             .spotted(enemy, 0)
             .unit(home, infantry().name("Mate"))
             .unit(home, infantry().name("Firer")));
    // Moves the unit in the battle of the frame itself and then dispatches the message about it,
    // so that both hexes are rewritten under the open dialog.
    const auto moveMateAway = [&] {
        battle.moveUnitsToHex(home, mateTo, {1});
        MessageEncoder(battle, [&](std::string_view message, PlayerId) {
            frame.dispatchGameMessage(message);
        }).sendStackMove(home, mateTo);
    };
    clickHex(home);
    frame.selectHexUnits(home, StackPositions{2});
    script.answer("TargetDialog", [&](QDialog& dialog) {
        moveMateAway();
        // Paints the list at once, while the dialog is still open and the stack has just been
        // rewritten.
        dialog.repaint();
        child<ListBox>(dialog, "units").setCurrentRow(1);
    });
    script.answer("ReportOKDialog");
    rightClick(enemy, Qt::ControlModifier);
    // The firer was at position 2 when chosen and is alone in the hex now, so it is found at
    // position 1.
    EXPECT_TRUE(unitAt(home).has(Status::HasFired)) << status();
    EXPECT_FALSE(unitAt(mateTo).has(Status::HasFired));
    EXPECT_TRUE(unitAt(enemy, 2).has(Status::UnderFire));
}

TEST_F(Orders, BridgeOperationsGoToTheChosenEngineersThoughATeamMatesMoveChangedTheirHexUnderTheDialog) {
    constexpr HexCoord mateTo{4, 5};
    open(BattleBuilder{}
             .unit(home, infantry().name("Mate"))
             .unit(home, engineers().with(Capability::BridgeEngineer).name("Chosen"))
             .unit(home, engineers().with(Capability::BridgeEngineer).name("Other")));
    battle.antiTankDitchMasks[home] = DirectionSet::all();
    clickHex(home);
    frame.selectHexUnits(home, StackPositions{2});
    script.answer("BridgeBuildDialog", [&](QDialog&) {
        battle.moveUnitsToHex(home, mateTo, {1});
        MessageEncoder(battle, [&](std::string_view message, PlayerId) {
            frame.dispatchGameMessage(message);
        }).sendStackMove(home, mateTo);
    });
    run(Command::BridgeOperations);
    // "Chosen" has moved up from position 2 to 1. Going by the old position would have given the
    // task to "Other".
    EXPECT_TRUE(unitAt(home, 1).has(Status::BridgeOps)) << status();
    EXPECT_FALSE(unitAt(home, 2).has(Status::BridgeOps));
}

TEST_F(Orders, TheComputersAssaultStopsWhenThePhaseEndsUnderTheDefendersFireReport) {
    open(BattleBuilder{}
             .unit(home, infantry().hardAttack(0).softAttack(0))
             .unit(enemy, infantry().side(1).strength(100))
             .spotted(enemy, 0)
             .spotted(home, 1));
    battle.setAutomatic(0);
    {
        // Confined to this block, so that these draws are over before `oneShot` sets its own.
        const ScriptedDraws alwaysDown{0.55};
        run(Command::ActivateAi);
    }
    auto& aiDialog = child<QDialog>(frame, "AIDialog");
    ASSERT_TRUE(aiDialog.isVisible());

    // As the turn timer does when the time runs out.
    const GameClock begun = battle.clock;
    // The first report ends the phase from inside the computer's assault; dialogs that follow are
    // simply accepted.
    script.answer("ReportOKDialog", [&](QDialog&) { frame.endPhase(true); }).acceptOthers();
    const ScriptedDraws oneShot{0.5};
    click(aiDialog, "ok");
    // The phase has moved on, the computer's dialog is closed and the defender still stands, so
    // the assault was not carried on into the next phase.
    EXPECT_NE(battle.clock, begun);
    EXPECT_FALSE(aiDialog.isVisible());
    EXPECT_EQ(battle.stackSize(enemy), 1);
}

TEST_F(Orders, TheSelectionStaysWithItsUnitsWhenATeamMatesMessageRewritesTheHotSpot) {
    const BattleBuilder builder = sharedStack();
    for (const auto& [selected, change, stillSelected] : rewriteCases()) {
        // A new mate for each case, because the change alters his copy of the battle; `open` sets
        // the frame back in the same way.
        TeamMate mate(builder, frame);
        open(builder);
        clickHex(home);
        frame.selectHexUnits(home, selected);
        change(mate);
        EXPECT_EQ(frame.hotSpot(), home);
        EXPECT_EQ(selectedNames(), stillSelected) << testing::PrintToString(selected);
    }
}

TEST_F(Orders, TheSelectionDialogSelectsTheUnitsTickedThoughATeamMatesMessageRewroteTheHexUnderIt) {
    const BattleBuilder builder = sharedStack();
    for (const auto& [ticked, change, selected] : rewriteCases()) {
        TeamMate mate(builder, frame);
        frame.activateWindow();  // after the former case's dialog
        open(builder);
        clickHex(home);
        script.answer("SelectionDialog", [&](QDialog& dialog) {
            auto& units = child<ListBox>(dialog, "units");
            // Clears what the dialog had selected on opening, so that the ticks are exactly those
            // of the case. They are set before the mate's change, and the dialog is accepted after
            // it.
            units.clearSelection();
            for (int position : ticked) units.item(position - 1)->setSelected(true);
            change(mate);
        });
        run(Command::ShowSelectionDialog);
        EXPECT_EQ(selectedNames(), selected) << testing::PrintToString(ticked);
    }
}

TEST_F(Orders, BridgeDamageFallsToTheChosenEngineerThoughATeamMatesMoveUnderTheDialogShiftedHisStack) {
    const BattleBuilder builder = BattleBuilder{}
                                      .unit(home, infantry().name("Mate"))
                                      .unit(home, engineers().name("Chosen"))
                                      .unit(home, engineers().name("Other"));
    TeamMate mate(builder, frame);
    // Set in both copies of the battle, so that the mate and the frame agree about the ditch.
    mate.battle.antiTankDitchMasks[home] = HexDirection::Down;
    open(builder);
    battle.antiTankDitchMasks[home] = HexDirection::Down;
    clickHex(home);
    frame.selectHexUnits(home, StackPositions{2});
    script.answer("BridgeDamageDialog", [&](QDialog&) {
        mate.battle.moveUnitsToHex(home, mateTo, {1});
        mate.messages.sendStackMove(home, mateTo);
    });
    run(Command::DamageBridge);
    ASSERT_EQ(unitAt(home, 1).unit->name, "Chosen");
    // Movement spent is the sign of who did the work: "Chosen", now on top, has paid and "Other"
    // has not.
    EXPECT_GT(unitAt(home, 1).movementUsed, 0) << status();
    EXPECT_EQ(unitAt(home, 2).movementUsed, 0);
}

TEST_F(Orders, ALandingThatLosesEveryUnitStillSendsWhatItsStrikeDid) {
    const HexCoord beach{6, 4};
    const HexCoord inland{6, 3};
    open(BattleBuilder{}
             .terrain(beach, Terrain::Water)
             .unit(beach, harmless().name("Pickets"))
             .unit(inland, harmless().name("Reserve"))
             .unit(home, infantry().name("Paras")));
    // The group lands on water, where its unit is lost, while the strike radius of 2 takes in the
    // reserve one hex away.
    ReinforcementGroup group{.strikeRadius = 2, .placementFlags = PlacementFlag::Para, .entryHex = beach};
    // The unit has to be taken into the group before its stack is cleared, since `unitAt` needs it
    // to be there.
    group.units.append(unitAt(home));
    battle.stacks[home].clear();
    battle.placementList().append(std::move(group));

    script.chooseFile("landing.btr");
    run(Command::RecordBattle);
    frame.changed = false;
    script.answer("ArrivedDialog", choose("groups", 0));
    run(Command::Arrived);
    // The second run of the command ends the recording, so that the file can be read below.
    run(Command::RecordBattle);

    ASSERT_FALSE(battle.isOccupied(beach)) << "the paras drowned";
    EXPECT_TRUE(battle.placementList().empty());
    EXPECT_TRUE(unitAt(inland).has(Status::Broken));
    EXPECT_TRUE(frame.changed);
    std::ifstream recording("landing.btr", std::ios::binary);
    std::vector<std::string> sentHexes;
    while (const auto record = readReplayRecord(recording)) {
        if (record->starts_with(static_cast<char>(GameMessageKind::HexMarkedUpdate))) {
            // Cuts out the hex between the kind byte and the second blank. In a record of one kind
            // byte and then "6 3 " the blanks stand at 2 and 4, so three characters from 1 are
            // kept: "6 3".
            sentHexes.push_back(record->substr(1, record->find(' ', record->find(' ') + 1) - 1));
        }
    }
    // The beach is sent although nobody is left on it; otherwise the other players would still see
    // units there.
    EXPECT_THAT(sentHexes, ElementsAre("6 3", "6 4"));
}

}  // namespace
}  // namespace dunmarch

/*
 * Opens the game's dialogs on one real scenario and checks their names, their help, their places
 * on the screen and what the attachment dialog does to the battle. The fixture loads the scenario
 * and collects the units of one occupied hex; `everyDialog` pairs each object name with a function
 * that builds the dialog from that data. One test walks through the whole list, another picks
 * makers from it by name. The makers use the fixture and the loaded battle when they are called,
 * so both must still be there and the battle must not be replaced in between.
 */
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "frame_fixture.h"
#include "game/ai/ai_dialog.h"
#include "game/ai/order_dialog.h"
#include "game/command/air_mission_dialog.h"
#include "game/command/alt_fire_dialog.h"
#include "game/command/art_dialog.h"
#include "game/command/hexside_dialogs.h"
#include "game/command/stack_dialogs.h"
#include "game/file/file_sel_dialog.h"
#include "game/file/new_battle_dialogs.h"
#include "game/info/counter_list_dialog.h"
#include "game/info/parameter_data_dialog.h"
#include "game/info/place_list_dialog.h"
#include "game/info/strength_dialog.h"
#include "game/info/victory_dialog.h"
#include "game/units/corps_attach_dialog.h"
#include "game/units/deception_dialog.h"
#include "game/units/event_dialogs.h"
#include "game/units/reinforcement_dialogs.h"
#include "game/units/strategy_dialogs.h"
#include "game/view/view_dialogs.h"
#include "mapview/jump_dialog.h"
#include "playmodes/dialogs/comm_dialog.h"
#include "playmodes/dialogs/mode_dialogs.h"
#include "playmodes/dialogs/multi_dialog.h"
#include "shell/dialogs/phase_dialog.h"
#include "shell/dialogs/report_dialog.h"
#include "shell/dialogs/rule_dialog.h"

namespace dunmarch {
namespace {

using DialogMaker = std::function<std::unique_ptr<Dialog>(QWidget* parent)>;

class Dialogs : public FrameFixture {
protected:
    Dialogs() {
        // The window and its empty battle must exist before the options and `script` are used. The
        // scenario then replaces that battle, because several dialogs need real units, decisions
        // and orders to show.
        open(BattleBuilder{});
        frame.options.autoSave = false;
        script.answer("ChooseDialog", [](QDialog& dialog) { click(dialog, "second0"); }).acceptOthers();
        // EXPECT and not ASSERT, since a failed ASSERT returns from the function and a constructor
        // does not allow that.
        EXPECT_TRUE(frame.readScenarioFile("03_Amber_Coast.scn"));
        // Relies on the scenario having at least one occupied hex; the iterator of an empty set
        // must not be dereferenced.
        hex = *battle.occupiedHexes().begin();
        // One pass fills both collections, so the dialogs that take hex units and the one that
        // takes unit pointers show the same units in the same order.
        for (const HexUnit& unit : battle.stacks[hex]) {
            stackUnits.append(unit);
            unitsOfHex.push_back(unit.unit);
        }
    }

    /// Every dialog of the game, on the battle of the fixture.
    std::vector<std::pair<const char*, DialogMaker>> everyDialog() {
        // Some dialogs demand a function to call when a line is picked. The tests that use this
        // list never look at the result, so these do nothing.
        const auto ignoreHex = [](HexCoord) {};
        const auto ignoreEntry = [](const OobEntry*) {};
        // Needs a scenario with at least one strategy decision. The reference leads into the
        // battle, not to a local copy, so the makers that capture it keep working after this
        // method returns, as long as the decisions stay where they are.
        const StrategyDecision& decision = battle.strategyDecisions.front();

        // The list holds functions rather than finished dialogs, so that a test can build a fresh
        // one with its own parent at the moment it wants. The text must equal the object name that
        // the dialog gives itself; the help test compares the two, and the placement test uses the
        // text as a key.
        return {
            {"AIDialog", [](QWidget* parent) { return std::make_unique<AIDialog>(parent); }},
            {"OrderDialog",
             [this](QWidget* parent) {
                 // The orders are those of the side whose turn it is, looked up when the dialog is
                 // built.
                 return std::make_unique<OrderDialog>(parent, battle.aiOrders[battle.clock.sideToMove]);
             }},
            {"AdvantageDialog", [](QWidget* parent) { return std::make_unique<AdvantageDialog>(parent, 2); }},
            {"AirMissionDialog",
             [this](QWidget* parent) { return std::make_unique<AirMissionDialog>(parent, battle, hex); }},
            {"AltFireDialog",
             [this](QWidget* parent) { return std::make_unique<AltFireDialog>(parent, battle, hex, Selection{0}); }},
            {"ArtDialog",
             [this](QWidget* parent) { return std::make_unique<ArtDialog>(parent, battle, Callback{}, Callback{}); }},
            {"BridgeBuildDialog",
             [](QWidget* parent) { return std::make_unique<BridgeBuildDialog>(parent, DirectionSet::all()); }},
            {"BridgeDamageDialog",
             [this](QWidget* parent) { return std::make_unique<BridgeDamageDialog>(parent, battle, hex); }},
            {"SelectionDialog",
             [this](QWidget* parent) { return std::make_unique<SelectionDialog>(parent, battle, hex, Selection{0}); }},
            {"TargetDialog", [this](QWidget* parent) { return std::make_unique<TargetDialog>(parent, battle, hex); }},
            {"FileSelDialog", [](QWidget* parent) { return std::make_unique<FileSelDialog>(parent); }},
            {"ChooseDialog", [](QWidget* parent) { return std::make_unique<ChooseDialog>(parent); }},
            {"NewModemDialog", [](QWidget* parent) { return std::make_unique<NewModemDialog>(parent); }},
            {"CounterListDialog",
             [this](QWidget* parent) { return std::make_unique<CounterListDialog>(parent, stackUnits); }},
            {"ParameterDataDialog",
             [this](QWidget* parent) { return std::make_unique<ParameterDataDialog>(parent, battle.parameters); }},
            {"LocationDialog",
             [this](QWidget* parent) { return std::make_unique<LocationDialog>(parent, battle.map); }},
            {"ObjectiveDialog", [this](QWidget* parent) { return std::make_unique<ObjectiveDialog>(parent, battle); }},
            {"SourceDialog", [this](QWidget* parent) { return std::make_unique<SourceDialog>(parent, battle); }},
            {"StrengthDialog", [this](QWidget* parent) { return std::make_unique<StrengthDialog>(parent, battle); }},
            {"VictoryDialog", [this](QWidget* parent) { return std::make_unique<VictoryDialog>(parent, battle); }},
            {"CorpsAttachDialog",
             [this](QWidget* parent) { return std::make_unique<CorpsAttachDialog>(parent, battle); }},
            {"AddAttachDialog", [this](QWidget* parent) { return std::make_unique<AddAttachDialog>(parent, battle); }},
            {"DeceptionDialog",
             [this](QWidget* parent) { return std::make_unique<DeceptionDialog>(parent, battle, hex); }},
            {"SupplyVarDialog", [this](QWidget* parent) { return std::make_unique<SupplyVarDialog>(parent, battle); }},
            {"AirAvailDialog", [this](QWidget* parent) { return std::make_unique<AirAvailDialog>(parent, battle); }},
            {"UnitListDialog",
             [this](QWidget* parent) { return std::make_unique<UnitListDialog>(parent, unitsOfHex); }},
            {"ScheduleDialog",
             [this, ignoreHex](QWidget* parent) {
                 return std::make_unique<ScheduleDialog>(parent, battle, false, ignoreHex);
             }},
            {"ArrivedDialog",
             [this](QWidget* parent) { return std::make_unique<ArrivedDialog>(parent, battle, [](int) {}); }},
            {"ReleaseDialog",
             [this, ignoreEntry](QWidget* parent) {
                 return std::make_unique<ReleaseDialog>(parent, battle, ignoreEntry);
             }},
            {"WithdrawDialog",
             [this, ignoreEntry](QWidget* parent) {
                 return std::make_unique<WithdrawDialog>(parent, battle, ignoreEntry);
             }},
            {"StrategyDialog",
             [this, ignoreHex](QWidget* parent) {
                 return std::make_unique<StrategyDialog>(parent, battle, ignoreHex);
             }},
            {"ViewStrategyDialog",
             [&decision, ignoreHex](QWidget* parent) {
                 return std::make_unique<ViewStrategyDialog>(parent, decision, ignoreHex);
             }},
            {"ViewOperationDialog",
             [&decision, ignoreHex](QWidget* parent) {
                 // Takes the first strategy of the decision when called, so the decision must
                 // offer at least one.
                 return std::make_unique<ViewOperationDialog>(parent, decision.strategies.front(), ignoreHex);
             }},
            {"HexCoorDialog", [this](QWidget* parent) { return std::make_unique<HexCoorDialog>(parent, hex); }},
            {"OrgDialog", [this](QWidget* parent) { return std::make_unique<OrgDialog>(parent, battle); }},
            {"FindDialog",
             [this](QWidget* parent) { return std::make_unique<FindDialog>(parent, battle.orderOfBattle); }},
            {"JumpDialog", [this](QWidget* parent) { return std::make_unique<JumpDialog>(parent, map()); }},
            {"CommDialog", [](QWidget* parent) { return std::make_unique<CommDialog>(parent); }},
            {"TimerDialog", [](QWidget* parent) { return std::make_unique<TimerDialog>(parent, 5); }},
            {"PlayerDialog",
             [](QWidget* parent) { return std::make_unique<PlayerDialog>(parent, "Ann", PlayerDialog::Role::Host); }},
            {"SessionDialog", [](QWidget* parent) { return std::make_unique<SessionDialog>(parent); }},
            {"ConnectionDialog", [](QWidget* parent) { return std::make_unique<ConnectionDialog>(parent); }},
            {"KeyDialog", [](QWidget* parent) { return std::make_unique<KeyDialog>(parent); }},
            {"MultiDialog", [this](QWidget* parent) { return std::make_unique<MultiDialog>(parent, battle, roster); }},
            {"PhaseDialog", [this](QWidget* parent) { return std::make_unique<PhaseDialog>(parent, battle); }},
            {"ReportOKDialog", [](QWidget* parent) { return std::make_unique<ReportOKDialog>(parent); }},
            {"RuleDialogAlt",
             [this](QWidget* parent) {
                 // With locked access the dialog calls itself "RuleDialogAlt", so the entry
                 // carries that name and not the name of the class.
                 return std::make_unique<RuleDialog>(parent, battle.optionalRules, RuleDialog::Access::Locked);
             }},
        };
    }

    // The first occupied hex of the scenario; the dialogs that need a place on the map are opened
    // on it.
    HexCoord hex;
    /// Of `hex`.
    SList<HexUnit> stackUnits;
    // The same units as pointers. The battle owns them, so the list is good only while this
    // scenario stays loaded.
    std::vector<const OobUnit*> unitsOfHex;
    PlayerRoster roster;
};

TEST_F(Dialogs, EveryHelpButtonFindsItsHeading) {
    // The vector is a temporary, but the loop keeps it alive to its end, so the references to name
    // and maker stay valid.
    for (const auto& [name, make] : everyDialog()) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Dialog> dialog = make(&frame);
        EXPECT_EQ(dialog->objectName(), name);
        dialog->show();
        // Showing a window takes effect only once events have been handled; without the wait the
        // click could come too early.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // A dialog without a help button is passed over, and only its name and its opening are
        // tested.
        if (auto* help = dialog->findChild<QPushButton*>("help")) {
            help->click();
            // The viewer is looked up below the dialog, not below the main window, so each dialog
            // is tested with the viewer it opened itself.
            auto* viewer = dialog->findChild<QDialog*>("HelpViewer");
            ASSERT_NE(viewer, nullptr);
            // The viewer uses this label to say that something is amiss, so it has to stay hidden.
            // If it does show, its text becomes part of the failure message.
            EXPECT_TRUE(child<QLabel>(*viewer, "notice").isHidden())
                << child<QLabel>(*viewer, "notice").text().toStdString();
            viewer->close();
        }
        dialog->hide();
    }
}

TEST_F(Dialogs, DialogsPutAsideOrUnderTheMouseStandWhereTheGamePutsThem) {
    // Odd sizes, so that rounding instead of whole-number division would show.
    frame.setGeometry(90, 70, 601, 403);
    // The places are reckoned from the outer frame of the window, title bar included, and not from
    // the area inside it.
    const QRect window = frame.frameGeometry();
    const QPoint middle = window.center();
    // The bottom right corner of a QRect lies one pixel inside the edge. With a left edge at 90
    // and a width of 601 it would give 690, while the true end is 691; adding width and height
    // avoids that step.
    const QPoint windowEnd = window.topLeft() + QPoint(window.width(), window.height());
    using Placement = std::function<QPoint(QSize)>;
    // Gives back a function, because the size of a dialog is known only after it has been shown.
    // Half of an odd size is cut off, not rounded: a dialog of 301 by 201 starts 150 to the left
    // of the centre and 100 above it.
    const auto centredOn = [](QPoint centre) {
        return [=](QSize size) { return centre - QPoint(size.width() / 2, size.height() / 2); };
    };
    // Multiplies before dividing, since 2 / 3 in whole numbers would be 0. A window of 601 by 403
    // gives 1202 / 3 = 400 and 1209 / 4 = 302, where rounding would give 401 across.
    const auto twoThirdsAcross = centredOn(window.topLeft() + QPoint(window.width() * 2 / 3, window.height() * 3 / 4));
    struct Case {
        const char* name;
        QPoint mouse;
        Placement expected;
    };
    const Case cases[] = {
        // Also where that reaches past the window's right edge.
        {"OrderDialog", middle, twoThirdsAcross},
        {"OrgDialog", middle, twoThirdsAcross},
        {"SelectionDialog", middle, centredOn(middle)},
        // Kept inside the window's right and bottom edge, with no margin.
        {"SelectionDialog", windowEnd - QPoint(3, 2),
         [=](QSize size) { return windowEnd - QPoint(size.width(), size.height()); }},
        // Kept off the screen's left and top, though the window starts further in.
        {"SelectionDialog", {4, 6}, [](QSize) { return QPoint(0, 0); }},
    };
    // Lets a case name its dialog, so that one dialog can be tried with several mouse positions.
    // The list is a temporary, which is why the makers can be moved out of it.
    std::map<std::string, DialogMaker> makers;
    for (auto& [name, make] : everyDialog()) makers.emplace(name, std::move(make));

    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.name << " with the mouse at " << each.mouse.x() << ", "
                                        << each.mouse.y());
        // The mouse has to be in place before the dialog is made and shown, because the expected
        // position depends on it.
        QCursor::setPos(each.mouse);
        // Stops here if the platform did not move the mouse as asked; the comparison below would
        // otherwise blame the dialog.
        ASSERT_EQ(QCursor::pos(), each.mouse);
        // Each case gets a dialog of its own, so no position is carried over from the case before.
        const std::unique_ptr<Dialog> dialog = makers.at(each.name)(&frame);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        // `pos` of a window counts from its outer frame, so the size put into the expectation has
        // to include the frame too.
        EXPECT_EQ(dialog->pos(), each.expected(dialog->frameGeometry().size()));
        dialog->hide();
    }
}

/// Selects the line that begins with the text.
void choose(QDialog& dialog, const char* list, const char* line) {
    auto& box = child<ListBox>(dialog, list);
    // The start of a line is enough, so a caller need not know what the list shows after the name.
    // If several lines match, the first one found is taken.
    const QList<QListWidgetItem*> found = box.findItems(line, Qt::MatchStartsWith);
    // Ends only this function. The test goes on, but the failure is recorded, and the message
    // names the line that was missing.
    ASSERT_FALSE(found.empty()) << line;
    box.selectRow(box.row(found.front()));
}

// Copies the rows from top to bottom, so that a comparison covers their order and number as well
// as their text.
std::vector<std::string> linesOf(const QListWidget& list) {
    std::vector<std::string> lines;
    lines.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) lines.push_back(toBytes(list.item(row)->text()));
    return lines;
}

TEST_F(Dialogs, CorpsAttachmentsChangeTheBattleAtOnce) {
    // Returns the first entry with exactly this name, or null if there is none.
    const auto entryNamed = [&](std::string_view name) -> const OobEntry* {
        for (const OobEntry* entry : battle.orderOfBattle.allEntries()) {
            if (entry->name == name) return entry;
        }
        return nullptr;
    };
    const OobEntry* brigade = entryNamed("11th Infantry Brigade");
    const OobEntry* coastal = entryNamed("1st Coastal Division");
    const OobEntry* armored = entryNamed("2nd Armored Division");
    // Must stop the test, because the next line reads through the pointer.
    ASSERT_NE(brigade, nullptr);
    // The steps below rest on this starting point: the brigade belongs to the coastal division by
    // default, so putting it back there cancels an attachment instead of making one.
    ASSERT_EQ(brigade->parent, coastal);
    // Only prepares the answer; the dialog itself opens when "add" is clicked. It is therefore
    // called before each such click, with the formation that this click should choose.
    const auto attach = [&](const char* formation) {
        script.answer("AddAttachDialog", [=](QDialog& dialog) {
            // The line has to begin with the name followed by the arrow, so a longer name with the
            // same beginning is not taken by mistake.
            choose(dialog, "attachable", "11th Infantry Brigade =>");
            choose(dialog, "formations", formation);
        });
    };
    CorpsAttachDialog dialog(&frame, battle);
    dialog.show();
    // The reference is taken once and read after each step, so the dialog must refill this same
    // list when the attachments change.
    const auto& list = child<ListBox>(dialog, "attachments");

    attach("2nd Armored Division");
    click(dialog, "add");
    EXPECT_TRUE(dialog.changed);
    // The dialog is still open and nobody has accepted it, yet the order of battle already has the
    // new parent. That is the "at once" of the test's name.
    EXPECT_EQ(brigade->parent, armored);
    EXPECT_EQ(battle.corpsAttachments.count(), 1);
    EXPECT_THAT(linesOf(list), testing::ElementsAre("11th Infantry Brigade => 2nd Armored Division"));

    // Back under its own division: the attachment goes, and there is nothing to add.
    script.forgetShown();
    // Choosing the default formation brings up a message. The brigade returns to its division, and
    // the earlier attachment disappears from the battle and from the list.
    attach("1st Coastal Division");
    click(dialog, "add");
    EXPECT_THAT(script.texts(), testing::ElementsAre("Corps Attachment is the default"));
    EXPECT_EQ(brigade->parent, coastal);
    EXPECT_TRUE(battle.corpsAttachments.empty());
    EXPECT_THAT(linesOf(list), testing::ElementsAre());

    // Makes the same attachment once more, this time to take it back with the delete button; the
    // result has to be the same as after the default was chosen.
    attach("2nd Armored Division");
    click(dialog, "add");
    // The row is selected first, as the delete button needs a line to act on.
    child<ListBox>(dialog, "attachments").selectRow(0);
    click(dialog, "delete");
    EXPECT_EQ(brigade->parent, coastal);
    EXPECT_TRUE(battle.corpsAttachments.empty());
    EXPECT_THAT(linesOf(list), testing::ElementsAre());
}

}  // namespace
}  // namespace dunmarch

/*
 * Tests tree and list controls and dialogs of the shell with real Qt widgets. Battles come from
 * the builder, and clicks are made on controls found by their text. Modal dialogs would block the
 * test, so a ModalScript is given its answers before the call that opens them, and its callbacks
 * look at the dialog while it is up.
 */
#include <gmock/gmock.h>

#include <QScreen>

#include "shell/controls/organization_tree.h"
#include "shell/controls/unit_list_box.h"
#include "shell/dialogs/phase_dialog.h"
#include "shell/dialogs/report_dialog.h"
#include "shell/dialogs/rule_dialog.h"
#include "support/battle_builder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

// Builds two levels for side 0 and one organization for side 1, then walks down the tree from the
// nation to the brigade.
TEST(OrganizationTree, ShowsOnlyTheOrganizationsOfTheSidesThatAreNotHidden) {
    const auto battle = BattleBuilder{}
                            .organization("Corps", Echelon::Corps, 0)
                            .organization("Brigade", Echelon::Brigade, 0, "Corps")
                            .organization("Enemy", Echelon::Corps, 1)
                            .unit({1, 1}, infantry().in("Brigade"))
                            .build();
    OrganizationTree tree("All", battle.orderOfBattle.entries);
    // Both settings are made before fill(), which builds the rows from them.
    tree.groupByNation = true;
    tree.hideSide[1] = true;
    tree.fill();

    ASSERT_EQ(tree.rootItem()->childCount(), 1);
    QTreeWidgetItem* nation = tree.rootItem()->child(0);
    ASSERT_EQ(nation->childCount(), 1);
    QTreeWidgetItem* corps = nation->child(0);
    // Compares addresses: a row leads to the entry in the battle itself, not to a copy.
    EXPECT_EQ(tree.entryOf(corps), &battle.oobEntry("Corps"));
    ASSERT_EQ(corps->childCount(), 1);
    EXPECT_EQ(tree.entryOf(corps->child(0)), &battle.oobEntry("Brigade"));
    // The brigade does have a unit, but the tree stops at organizations.
    EXPECT_EQ(corps->child(0)->childCount(), 0);

    tree.removeItem(corps);
    EXPECT_EQ(nation->childCount(), 0);
    // A nation's row only groups others, so it has no entry even while it stands in the tree.
    EXPECT_EQ(tree.entryOf(nation), nullptr);
}

TEST(HexUnitListBox, RowsNameTheStackFromTheTopAndRowMinusOneTheLastUnit) {
    const auto battle =
        BattleBuilder{}.unit({2, 2}, infantry().name("Top")).unit({2, 2}, infantry().name("Bottom")).build();
    HexUnitListBox list(battle);
    // Turns a null pointer into a word, so that missing rows can be compared like names.
    const auto nameAt = [&](int row) -> std::string {
        const HexUnit* unit = list.unitAt(row);
        return unit != nullptr ? std::string(unit->unit->name) : "none";
    };
    EXPECT_EQ(nameAt(0), "none") << "before the list has a hex";
    // Setting the hex is enough; the next unitAt reads the stack there without the list being
    // filled.
    list.hex = {2, 2};
    EXPECT_EQ(nameAt(0), "Top");
    EXPECT_EQ(nameAt(1), "Bottom");
    // Only -1 has this meaning; -2 is as empty as a row past the end.
    EXPECT_EQ(nameAt(-1), "Bottom");
    EXPECT_EQ(nameAt(2), "none");
    EXPECT_EQ(nameAt(-2), "none");
    list.hex = {3, 3};
    EXPECT_EQ(nameAt(-1), "none");
}

// Images are found by index, so a flag without a picture still has to take its place. If it were
// left out, the list would end before the index of the last flag.
TEST(OrganizationTree, MissingFlagsDoNotShiftTheOthers) {
    ImageList images = starAndEchelonImages();
    appendNationFlags(images);
    EXPECT_EQ(std::ssize(images), flagImageIndex(Nationality::NorthKorean) + 1);
}

// LockingZonesOfControl has no box, so it is missing from the mask even though it was passed in.
TEST(RuleDialog, ARuleWithoutABoxComesBackOffAndALockedDialogChangesNothing) {
    const OptionalRules rules = Rule::NightFatigue | Rule::LockingZonesOfControl;
    RuleDialog editable(nullptr, rules, RuleDialog::Access::Editable);
    click(editable, "Recon Spotting");
    EXPECT_EQ(editable.ruleMask(), Rule::NightFatigue | Rule::ReconSpotting);
    click(editable, "default");
    EXPECT_TRUE(editable.ruleMask().isEmpty());

    ModalScript script;
    // Each of the two clicks on the locked dialog brings up one message box that needs an answer.
    script.answerBox().answerBox();
    RuleDialog locked(nullptr, rules, RuleDialog::Access::Locked);
    click(locked, "Night Fatigue");
    click(locked, "default");
    EXPECT_EQ(locked.ruleMask(), OptionalRules(Rule::NightFatigue));
}

// While the box is due to close by itself its button reads Stop. The first accept only ends that,
// and the second closes the box.
TEST(ReportDialog, StopKeepsASelfClosingBoxOpen) {
    ReportOKDialog box(nullptr);
    box.autoClose = true;
    box.show();
    EXPECT_EQ(box.okButton()->text(), "Stop");
    box.accept();
    EXPECT_TRUE(box.isVisible());
    box.accept();
    EXPECT_FALSE(box.isVisible());
}

// setReport alone brings a modeless box up; show() is not called.
TEST(ReportDialog, AModelessBoxStandsItsWindowAQuarterAcrossAndThreeQuartersDownTheScreen) {
    ReportOKDialog box(nullptr, ReportOKDialog::Kind::Modeless);
    box.setReport("Player 'Anna' has joined the game", "Network Report");
    ASSERT_TRUE(box.isVisible());
    const QRect screen = box.screen()->geometry();
    // The frame with its title bar is what gets centred, so half of its size is taken off the
    // target point.
    const QRect outside = box.frameGeometry();
    EXPECT_EQ(outside.topLeft(), QPoint(screen.left() + screen.width() / 4 - outside.width() / 2,
                                        screen.top() + screen.height() * 3 / 4 - outside.height() / 2));
    EXPECT_EQ(box.windowTitle(), "Network Report");
}

TEST(PhaseDialog, FirstStandsWithItsCentreAtThreeQuartersOfTheWindowAndThenWhereThePlayerLeftIt) {
    const auto battle = BattleBuilder{}.build();
    QWidget frame;
    // Sizes that do not divide by 4 show the order of the arithmetic: 603 * 3 / 4 is 452, but 603
    // / 4 * 3 would be 450.
    frame.setGeometry(40, 30, 603, 401);
    frame.show();
    const QRect window = frame.frameGeometry();
    PhaseDialog dialog(&frame, battle);
    ModalScript script;
    QPoint first;
    QSize size;
    script.answer("PhaseDialog", [&](QDialog& shown) {
        first = shown.pos();
        size = shown.frameGeometry().size();
        // Moves the dialog as a player would, while it is open, so that the second showing has a
        // place to remember.
        shown.move(first + QPoint(5, 7));
    });
    dialog.showReport();
    // Even where that reaches past the window's edge.
    EXPECT_EQ(first, window.topLeft() + QPoint(window.width() * 3 / 4 - size.width() / 2,
                                               window.height() * 3 / 4 - size.height() / 2));

    QPoint second;
    script.answer("PhaseDialog", [&](QDialog& shown) { second = shown.pos(); });
    dialog.showReport();
    EXPECT_EQ(second, first + QPoint(5, 7));
}

// One dialog object is shown from within its own showing. The inner call gets the Cancel and
// returns false, and the outer one then returns true.
TEST(PhaseDialog, AReportThatComesWhileOneIsOpenEndsItWithOkAndGetsItsOwnAnswer) {
    const auto battle = BattleBuilder{}.build();
    PhaseDialog dialog(nullptr, battle);
    ModalScript script;
    std::optional<bool> second;
    // Run from within the first showing's loop, as a message or the turn timer would be.
    script.watch("PhaseDialog", [&](QDialog&) {
        dialog.setReport("Second", "Lost contact at (3, 14)\n");
        second = dialog.showReport();
    });
    script.cancel("PhaseDialog", [&](QDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Second");
        // The line break at the end of the report is not part of the row's text.
        EXPECT_EQ(child<QListWidget>(shown, "reports").item(0)->text(), "Lost contact at (3, 14)");
    });

    dialog.setReport("First", "");
    EXPECT_TRUE(dialog.showReport());
    EXPECT_EQ(second, false);
    EXPECT_FALSE(dialog.isVisible());

    // A further showing proves that the nested one left the dialog ready for use.
    script.answer("PhaseDialog");
    EXPECT_TRUE(dialog.showReport());
}

}  // namespace
}  // namespace dunmarch

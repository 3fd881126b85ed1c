/*
 * Drives an editor frame through its commands and scripted dialogs, then checks the saved file,
 * the tree labels and the document. A fixture writes component files for two nations and a small
 * order of battle into a scratch folder, and loads the battle into the frame before the test body
 * starts. Dialogs and message boxes are modal, so a test queues its answers in the script before
 * it runs the command that opens them. A command run without a named item works on the current
 * selection, so the order of commands within a test matters.
 */
#include "obedit/editor_frame.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "obedit/dialogs/change_name_dialog.h"
#include "obedit/dialogs/edit_org_dialog.h"
#include "obedit/dialogs/find_dialog.h"
#include "obedit/dialogs/org_unit_dialog.h"
#include "platform/help.h"
#include "support/gui/modal_script.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using enum EditorCommand;
using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// The second line is the next free id, 8, one above the highest in use. Units have a size code
// with a dot, organisations one without. Alpha's numbers are strength 1, quality 4, hard attack 1
// with range 1/0, soft attack 2 with range 1/0, three more values 0 1 0, defence 7, assault 8,
// speed 9 and capability bits 0. Some tests compare a saved file with this text byte for byte, so
// the indentation matters too.
constexpr const char* sample = R"(1
8
Israeli D 1 Division
  Begin
  KG 2 Group
    Begin
    C. 3 INF MOT 1 4 1 1 0 2 1 0 0 1 0 7 8 9 0 Alpha, Rifles
    End
  B 4 Battalion
    Begin
    B. 5 SUP MOT 10 0 0 1 0 0 6 0 0 1 0 2 0 9 0 Train, Trucks
    End
  End
Syrian D 6 Enemy
  Begin
  C. 7 INF MOT 50 3 1 1 0 2 1 0 0 1 0 7 8 9 0 Bravo, Rifles
  End
)";

// A component line has neither id nor quality, and it holds assault before defence, the reverse of
// a unit line: 11 12 here is saved as 12 11 in a unit. Strength is 90, hard attack 3 with range
// 1/0, soft attack 9 with range 10/2.
constexpr const char* rifles = "INF MOT 90 3 1 0 9 10 2 0 1 0 11 12 16 5 Rifles\n";
constexpr const char* guns = "ART MOT 6 4 5 0 20 5 0 0 1 0 1 2 3 1 Guns\n";

// Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is raised by
// hand to let the dialog react. If the line is missing, the assertion leaves this helper only, and
// the rest of the caller still runs.
void choose(QDialog& dialog, const char* name, const char* line) {
    auto& list = child<QComboBox>(dialog, name);
    ASSERT_GE(list.findText(line), 0) << line;
    list.setCurrentIndex(list.findText(line));
    list.activated(list.currentIndex());
}

void type(QDialog& dialog, const char* name, const char* text) {
    child<QLineEdit>(dialog, name).setText(text);
}

Texts linesOf(QDialog& dialog, const char* name) {
    Texts lines;
    const auto& list = child<QComboBox>(dialog, name);
    for (int line = 0; line < list.count(); ++line) lines.push_back(toBytes(list.itemText(line)));
    return lines;
}

class Editor : public testing::Test {
protected:
    Editor() {
        folder.write("Israeli/Units.dat", joinText(rifles, guns));
        folder.write("Syrian/Units.dat", "INF MOT 70 0 1 0 4 1 0 0 1 0 5 6 7 0 Rifles\n");
        open(sample);
    }

    void open(std::string_view text) {
        folder.write("test.oob", text);
        frame.readFile("test.oob");
    }
    // Matches the start of a label at any depth and returns the first hit, or null if there is
    // none. Where names share a beginning, pass enough of the label to tell them apart, as "A ["
    // does.
    QTreeWidgetItem* item(const char* name) {
        return frame.tree->findItems(name, Qt::MatchStartsWith | Qt::MatchCaseSensitive | Qt::MatchRecursive).value(0);
    }
    bool run(EditorCommand command, const char* onItem = nullptr) {
        if (onItem != nullptr) frame.tree->setCurrentItem(item(onItem));
        return frame.commands.run(command);
    }
    // Save asks for a file name while the frame has no path, as after New, so such a test must
    // queue one first. The path is read after the command because saving may just have set it.
    std::string saved() {
        run(Save);
        return fileText(frame.path.c_str());
    }
    std::vector<int> ids() const {
        std::vector<int> all;
        for (const OobEntry* entry : frame.document.allEntries()) all.push_back(entry->id);
        return all;
    }
    int selectedId() const { return EntryTree::entryOf(frame.tree->selectedItem())->id; }
    const OobUnit& unit(int id) const { return *frame.document.findUnit(id); }
    void expectRenaming() {
        script.answer("ChangeNameDialog", [](QDialog& dialog) {
            choose(dialog, "nation", "Israeli");
            choose(dialog, "oldName", "Rifles");
            type(dialog, "newName", "Foot");
        });
    }

    // Declared before the frame so that it exists first and outlives it. The relative file names
    // used throughout the tests resolve inside this folder.
    ScratchFolder folder;
    EditorFrame frame;
    ModalScript script;
};

TEST_F(Editor, BuildsAnOrderOfBattleFromNewToSave) {
    // A frame shown without a file opens a file dialog by itself. It is cancelled here, and the
    // wait below makes sure it has appeared before the first command runs.
    script.cancelFile();
    frame.show();
    ASSERT_TRUE(waitUntil([&] { return !script.shown().empty(); }));
    EXPECT_TRUE(frame.commands.unboundIds().empty());
    run(New);
    EXPECT_EQ(frame.windowTitle(), "Talvoro Order of Battle Editor");

    script.answer("OrgUnitDialog", [](QDialog& dialog) {
        EXPECT_THAT(linesOf(dialog, "nation"), ElementsAre("Israeli", "Syrian"));
        EXPECT_FALSE(child<QLineEdit>(dialog, "strength").isEnabled());
        choose(dialog, "category", "Battalion");
        type(dialog, "name", "1st, Guards");
    });
    run(Add);
    script.answer("OrgUnitDialog", [](QDialog& dialog) {
        click(dialog, "isUnit");
        type(dialog, "name", "A");
        choose(dialog, "component", "Rifles");
        EXPECT_EQ(child<QLineEdit>(dialog, "softRange").text(), "10/2");
        // Replaces the component's range 1/0, so the saved unit has 3 3 10 where the component
        // file has 3 1 0.
        type(dialog, "hardRange", "3/10");
    });
    run(Add, "1st");
    run(Copy, "A [");
    run(Paste, "1st");
    EXPECT_EQ(item("1st")->text(0), "1st, Guards (180 Men, 2 Units)");

    script.chooseFile("new.oob");
    // Ids in a new document start at 0: the battalion has 0, the first company 1 and its pasted
    // copy 2, which leaves 3 as the next free id on the second line.
    EXPECT_EQ(saved(), R"(1
3
Israeli B 0 1st, Guards
  Begin
  C. 1 INF MOT 90 4 3 3 10 9 10 2 0 1 0 12 11 16 5 A, Rifles
  C. 2 INF MOT 90 4 3 3 10 9 10 2 0 1 0 12 11 16 5 A, Rifles
  End
)");
    EXPECT_FALSE(frame.changed);
}

TEST_F(Editor, EveryCommandHasAHandlerAndAMenuItem) {
    struct Routed {
        const char* menu;
        int first;
        int last;
    };
    // Both ends of a range are included, so File covers the eight commands 101 to 108. A command
    // added outside these ranges is not checked until its range is extended.
    const auto routed =
        std::to_array<Routed>({{"File", 101, 108}, {"Components", 201, 205}, {"Data", 301, 309}, {"Help", 401, 402}});
    const auto menuTitled = [&](const char* title) -> const QMenu* {
        for (QAction* top : frame.menuBar()->actions()) {
            if (top->text().remove('&') == title) return top->menu();
        }
        return nullptr;
    };
    // The context menu is the one menu that is not on the menu bar.
    const auto* contextMenu = frame.findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(contextMenu, nullptr);

    for (const auto& [menu, first, last] : routed) {
        ASSERT_NE(menuTitled(menu), nullptr) << menu;
        for (int number = first; number <= last; ++number) {
            SCOPED_TRACE(number);
            // An action's object name is its command number in decimal. A number without an action
            // gives null, and the assertion then stops the test before the pointer is used.
            QAction* action = frame.commands.findChild<QAction*>(QString::number(number));
            ASSERT_NE(action, nullptr) << "no row in the command table";
            EXPECT_EQ(std::ranges::count(frame.commands.unboundIds(), static_cast<EditorCommand>(number)), 0)
                << "no handler";
            EXPECT_TRUE(menuTitled(menu)->actions().contains(action)) << "not in the menu " << menu;
            EXPECT_EQ(contextMenu->actions().contains(action), std::string_view(menu) == "Data");
        }
    }
}

TEST_F(Editor, EveryHelpButtonFindsItsHeading) {
    folder.write("obedit.hlp", fileText(std::string(DUNMARCH_SOURCE_DIR) + "/data/obedit.hlp"));
    setApplicationHelpFile("obedit.hlp");
    const auto& group = dynamic_cast<const Organization&>(*frame.document.findById(2));
    using Maker = std::function<std::unique_ptr<Dialog>()>;
    const auto dialogs = std::to_array<std::pair<const char*, Maker>>({
        {"OrgUnitDialog", [&] { return std::make_unique<OrgUnitAddDialog>(&frame, &group); }},
        {"OrgUnitDialog", [&] { return std::make_unique<OrgUnitEditDialog>(&frame, unit(3)); }},
        {"EditOrgDialog", [&] { return std::make_unique<EditOrgDialog>(&frame, group); }},
        {"ChangeNameDialog", [&] { return std::make_unique<ChangeNameDialog>(&frame); }},
        {"FindDialog", [&] { return std::make_unique<FindDialog>(&frame); }},
    });
    for (const auto& [name, make] : dialogs) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Dialog> dialog = make();
        EXPECT_EQ(dialog->objectName(), name);
        dialog->show();
        if (auto* help = dialog->findChild<QPushButton*>("help")) {
            help->click();
            // The viewer is a child of the dialog that opened it. Its notice stays hidden when the
            // heading is found; otherwise the notice's text goes into the failure message.
            const auto& notice = child<QLabel>(child<QDialog>(*dialog, "HelpViewer"), "notice");
            EXPECT_TRUE(notice.isHidden()) << notice.text().toStdString();
        }
    }
}

TEST_F(Editor, SavesAnUntouchedFileAsItWas) {
    for (const char* file : {"/bench/battles/large.oob", "/data/03_Amber_Coast.oob"}) {
        const std::string text = fileText(std::string(DUNMARCH_SOURCE_DIR) + file);
        open(text);
        EXPECT_TRUE(saved() == text) << file;
    }
}

TEST_F(Editor, LabelsSumUpTheEntries) {
    EXPECT_EQ(item("Group")->text(0), "Group (1 Man, 1 Units)");
    // Quality 0 is shown as X and quality 4 as C. Both of Train's attacks are 0, so its label has
    // a single range, while Alpha's has attack and range pairs such as 2/1.
    EXPECT_THAT(toBytes(item("Train")->text(0)), HasSubstr("X Quality, Range = 6, Defense = 2, Speed = 9 km/h, VP = "));
    EXPECT_THAT(toBytes(item("Alpha")->text(0)),
                HasSubstr("C Quality, Hard = 1/1, Soft = 2/1, Defense = 7, Assault = 8"));
}

TEST_F(Editor, CapabilitiesKeepTheirBitsFromBoxToFileToLabel) {
    script.answer("OrgUnitDialog", [](QDialog& dialog) {
        const auto& thermal = child<QCheckBox>(dialog, "flag10");
        EXPECT_EQ(thermal.text(), "Thermal Imaging");
        EXPECT_EQ(thermal.toolTip(), "Has thermal imaging sights");
        click(dialog, "flag0");
        click(dialog, "flag10");
    });
    // Box n stands for bit n of the last number in the unit's line, so boxes 0 and 10 give 1 +
    // 1024 = 1025. The second visit to the dialog reads the bits back, and its look at box 9 would
    // catch a shift by one place.
    run(Edit, "Alpha");
    EXPECT_THAT(saved(), HasSubstr(" 7 8 9 1025 Alpha, Rifles"));
    EXPECT_THAT(toBytes(item("Alpha")->text(0)), HasSubstr("VP = 19 (IF, Thermal IS)]"));

    script.cancel("OrgUnitDialog", [](QDialog& dialog) {
        EXPECT_TRUE(child<QCheckBox>(dialog, "flag10").isChecked());
        EXPECT_FALSE(child<QCheckBox>(dialog, "flag9").isChecked());
    });
    run(Edit, "Alpha");
}

TEST_F(Editor, OffersTheEchelonsThatFit) {
    const auto offered = [&](EditorCommand command, const char* name, const char* dialogName) {
        Texts lines;
        // The callback fills the local list by reference, which works because the command returns
        // only after its modal dialog has closed.
        script.cancel(dialogName, [&](QDialog& dialog) { lines = linesOf(dialog, "category"); });
        run(command, name);
        return lines;
    };
    EXPECT_THAT(offered(Add, "Group", "OrgUnitDialog"),
                ElementsAre("Brigade", "Regiment", "Battalion", "Company", "Platoon"));
    EXPECT_THAT(offered(Edit, "Battalion", "EditOrgDialog"),
                ElementsAre("Brigade", "Regiment", "Kampfgruppe", "Combat Command", "Task Force"));
    EXPECT_FALSE(frame.changed);
}

TEST_F(Editor, AListWithoutAChoiceChangesNothing) {
    std::filesystem::remove_all("Israeli");
    std::filesystem::remove_all("Syrian");
    script.answer("OrgUnitDialog").answer("EditOrgDialog").answer("OrgUnitDialog");
    run(Edit, "Train");
    run(Edit, "Battalion");
    run(Add, "Division");
    EXPECT_EQ(saved(), sample);
}

TEST_F(Editor, PassingThroughTheComponentFieldKeepsTheValues) {
    // Raises the signal that leaving the field would send, with the component unchanged. The
    // component file gives Rifles strength 90, so reloading it here would replace Alpha's strength
    // of 1 and show up in the saved text.
    script.answer("OrgUnitDialog",
                  [](QDialog& dialog) { child<QComboBox>(dialog, "component").lineEdit()->editingFinished(); });
    run(Edit, "Alpha");
    EXPECT_EQ(saved(), sample);
}

TEST_F(Editor, RefusesACommaInAUnitsName) {
    script.cancel("OrgUnitDialog", [](QDialog& dialog) {
        type(dialog, "name", "A, B");
        // The box raised by this click takes the queued answer while the callback is still
        // running. The dialog has to survive the refusal, and the script cancels it afterwards.
        click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
    });
    script.answerBox();
    run(Edit, "Alpha");
    EXPECT_EQ(unit(3).name, "Alpha");
}

TEST_F(Editor, ACutEntryComesBackWithItsIdsOnlyOnce) {
    run(Delete, "Battalion");
    EXPECT_EQ(selectedId(), 2);
    EXPECT_EQ(item("Division")->text(0), "Division (1 Man, 1 Units)");
    // Enemy belongs to another nation and Alpha is a unit, which holds no entries, so neither
    // takes the cut battalion.
    EXPECT_FALSE(run(Paste, "Enemy"));
    EXPECT_FALSE(run(Paste, "Alpha"));
    run(Paste, "Division");
    // The first paste brought back ids 4 and 5. This second one would duplicate them, so the
    // copies take 8 and 9 from the next free id.
    run(Paste, "Group");
    EXPECT_THAT(ids(), ElementsAre(1, 2, 3, 8, 9, 4, 5, 6, 7));
    EXPECT_FALSE(run(Paste, "Battalion"));

    frame.tree->clearSelection();
    for (const EditorCommand command : {Add, Edit, Delete, Copy, Paste, Raise, UpdateUnitValue})
        EXPECT_FALSE(run(command));
}

TEST_F(Editor, RaisesLowersAndPrints) {
    EXPECT_FALSE(run(Raise, "Group"));
    // Group is still selected after the refused Raise. It moves below Battalion, and a second
    // Lower is refused because it is then the last of its siblings.
    run(Lower);
    EXPECT_FALSE(run(Lower));
    run(Raise, "Enemy");
    script.chooseFile("outline.txt");
    run(Print);
    EXPECT_EQ(fileText("outline.txt"),
              "ORDER OF BATTLE\n\nEnemy\n\tBravo\nDivision\n\tBattalion\n\t\tTrain\n\tGroup\n\t\tAlpha\n");
}

TEST_F(Editor, FindStartsAgainAfterTheEndOrWhenItsItemGoes) {
    script.answer("FindDialog", [](QDialog& dialog) { type(dialog, "text", "Rifles"); }).answerBox();
    run(FindNext);
    EXPECT_EQ(selectedId(), 3);
    run(FindNext);
    EXPECT_EQ(selectedId(), 7);
    // This search runs past Bravo, the last match, and uses up the queued box; the next one starts
    // from the top. The dialog is answered only once, so the later searches must reuse its text.
    run(FindNext);
    run(FindNext);
    EXPECT_EQ(selectedId(), 3);

    run(Delete, "Group");
    run(FindNext);
    EXPECT_EQ(selectedId(), 7);
    open(sample);
    run(FindNext);
    EXPECT_EQ(selectedId(), 3);
}

TEST_F(Editor, RepairsIndexing) {
    // Both entries have id 7 and the next free id, 5, is too low. The first entry keeps 7, the
    // second gets 8 and the next free id becomes 9, so the second run finds nothing to do.
    open("1\n5\nIsraeli D 7 A\nBegin\nEnd\nIsraeli D 7 B\nBegin\nEnd\n");
    script.answerBox().answerBox();
    run(FixIndexing);
    run(FixIndexing);
    EXPECT_THAT(ids(), ElementsAre(7, 8));
    EXPECT_EQ(frame.document.nextId, 9);
    EXPECT_THAT(script.texts(),
                ElementsAre("All problems with OB indexing fixed", "No problems found with OB indexing"));
}

TEST_F(Editor, UpdatesEachUnitFromItsOwnNation) {
    // The type codes BAD BAD must not reach Bravo, which keeps INF MOT and its quality 3 while
    // strength and values come from this line. UpdateUnitValue also leaves Alpha's strength alone,
    // and Train stays as it is because Israel's file has no Trucks.
    folder.write("Syrian/Units.dat", "BAD BAD 70 0 1 0 4 1 0 0 1 0 5 6 7 0 Rifles\n");
    run(UpdateUnitValue, "Alpha");
    run(UpdateUnitStrength, "Train");
    EXPECT_THAT(saved(), HasSubstr("INF MOT 1 4 3 1 0 9 10 2 0 1 0 12 11 16 5 Alpha"));
    run(UpdateStrength);
    EXPECT_THAT(saved(), HasSubstr("INF MOT 70 3 0 1 0 4 1 0 0 1 0 6 5 7 0 Bravo"));
}

TEST_F(Editor, SaveAllSortsTheKnownComponentsAndAppendsNewOnes) {
    run(SaveAll);
    // Guns moves ahead of Rifles, Rifles takes its values from Alpha, and Trucks, new to the file,
    // goes last. Saving one component from the dialog keeps the file's order instead.
    EXPECT_EQ(fileText("Israeli/Units.dat"), joinText(guns, "INF MOT 1 1 1 0 2 1 0 0 1 0 8 7 9 0 Rifles\n",
                                                      "SUP MOT 10 0 1 0 0 6 0 0 1 0 0 2 9 0 Trucks\n"));
    EXPECT_FALSE(frame.changed);
}

TEST_F(Editor, TheDialogSavesOneComponent) {
    script.cancel("OrgUnitDialog", [](QDialog& dialog) { click(dialog, "save"); });
    run(Edit, "Alpha");
    EXPECT_EQ(fileText("Israeli/Units.dat"), joinText("INF MOT 1 1 1 0 2 1 0 0 1 0 8 7 9 0 Rifles\n", guns));
}

TEST_F(Editor, RenamesAComponentInOneNation) {
    expectRenaming();
    run(ChangeName);
    EXPECT_THAT(fileText("Israeli/Units.dat"), HasSubstr("16 5 Foot\n"));
    EXPECT_NE(item("Alpha [Foot"), nullptr);
    EXPECT_EQ(unit(7).component, "Rifles");
}

TEST_F(Editor, ReportsComponentsThatCannotBeSaved) {
    // The unreadable line in the middle must block both commands from rewriting the file, since a
    // rewrite could lose it. The missing Syrian folder causes the write error.
    const std::string damaged = joinText(rifles, "INF MOT many\n", guns);
    folder.write("Israeli/Units.dat", damaged);
    std::filesystem::remove_all("Syrian");
    expectRenaming();
    script.answerBox().answerBox().answerBox();
    run(ChangeName);
    run(SaveAll);
    EXPECT_THAT(script.texts(), ElementsAre("Error reading file", "Error reading file", "Error writing file"));
    EXPECT_EQ(fileText("Israeli/Units.dat"), damaged);
    EXPECT_EQ(unit(3).component, "Rifles");
}

TEST_F(Editor, TheCommandLineFileIsSavedOnlyWhereItWasReadWhole) {
    EditorFrame whole("test.oob");
    whole.show();
    ASSERT_TRUE(waitUntil([&] { return !whole.document.entries.empty(); }));
    EXPECT_TRUE(std::filesystem::path(whole.path.c_str()).is_absolute());

    // The extra line names a nation that has no folder, so the file is not read whole. The empty
    // path means that a later Save has to ask for a name and cannot replace the file with a
    // partial document.
    folder.write("bad.oob", joinText(sample, "Nowhere D 9 Lost\n"));
    script.answerBox();
    EditorFrame half("bad.oob");
    half.show();
    ASSERT_TRUE(waitUntil([&] { return !script.texts().empty(); }));
    EXPECT_EQ(half.path, "");
}

}  // namespace
}  // namespace dunmarch

#include <gmock/gmock.h>

#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "platform/command_table.h"
#include "platform/dialog.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/wrapping_tool_bar.h"
#include "support/gui/modal_script.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

TEST(Text, IsUtf8WhenValidAndElseLatin1) {
    EXPECT_EQ(toQString("Gr\xC3\xBCn"), u"Gr\u00FCn");
    EXPECT_EQ(toQString("Gr\xFCn"), u"Gr\u00FCn");
    EXPECT_EQ(toQString("Caf\xE9"), u"Caf\u00E9");
}

TEST(Profile, GivesTheFallbackForWhatIsMissingOrNoNumber) {
    writeProfileInt("Options", "rules", -5);
    writeProfileString("Options", "info", "left, please");
    EXPECT_EQ(profileInt("Options", "rules", 1), -5);
    EXPECT_EQ(profileInt("Options", "info", 1), 1);
    EXPECT_EQ(profileString("Options", "info"), "left, please");
    EXPECT_EQ(profileString("Install", "info", "Media"), "Media");
}

TEST(MessageBox, ShowsMarkupAsItStandsAndTakesEscapeForNo) {
    ModalScript script;
    script.watch("MessageBox", [](QDialog& box) {
        EXPECT_EQ(static_cast<QMessageBox&>(box).textFormat(), Qt::PlainText);
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    EXPECT_FALSE(askYesNo(nullptr, "<b>Attack?</b>"));
}

TEST(MessageBox, LeavesRoomForItsCaptionAndTheTitleBarButtonsWhenTheTextIsShort) {
    // A title bar draws its caption in bold, beside an icon and three buttons of some twenty pixels each.
    constexpr int titleBarButtons = 90;
    ModalScript script;
    int width = 0;
    int captionWidth = 0;
    script.answer("MessageBox", [&](QDialog& box) {
        QFont bold = box.font();
        bold.setBold(true);
        width = box.width();
        captionWidth = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
    });
    showMessage(nullptr, "3 to 1", "Assault Status");
    EXPECT_GE(width, captionWidth + titleBarButtons);
}

enum class Id { Dig = 1, Outlines, Step, Zoom };
constexpr auto rows = std::to_array<CommandRow<Id>>({
    {.id = Id::Dig, .text = "&Dig", .keys = "D; Del"},
    {.id = Id::Outlines, .text = "&Outlines"},
    {.id = Id::Step, .text = "Step", .keys = "Num+1"},
    {.id = Id::Zoom, .text = "Zoom", .keys = "1"},
});

struct Commands : testing::Test {
    QMainWindow frame;
    CommandTable<Id> table{&frame, rows};
    std::string ran;
};

TEST_F(Commands, KeysRunThemAsTheyAreEnabledAtThatMoment) {
    bool mayDig = false;
    table.bindEnabled(
        Id::Dig, [&] { ran += 'd'; }, [&] { return mayDig; });
    table.bind(Id::Step, [&] { ran += 's'; });
    table.bind(Id::Zoom, [&] { ran += 'z'; });
    EXPECT_THAT(table.unboundIds(), ElementsAre(Id::Outlines));
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));

    EXPECT_FALSE(table.run(Id::Dig));
    mayDig = true;
    QTest::keyClick(&frame, Qt::Key_Delete);
    QTest::keyClick(&frame, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(&frame, Qt::Key_1);
    mayDig = false;
    QTest::keyClick(&frame, Qt::Key_D);
    EXPECT_EQ(ran, "dsz");
}

TEST_F(Commands, ACheckMarkFollowsTheProgramAndNotTheClicks) {
    bool outlines = true;
    table.bindChecked(
        Id::Outlines, [] {}, [&] { return outlines; });
    table.fillMenu(frame.menuBar(), {{"&View", {Id::Zoom, separator, {"&More", {Id::Outlines}}}}});
    QAction* item = table.action(Id::Outlines);

    frame.menuBar()->actions().at(0)->menu()->popup({});
    EXPECT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(item->isChecked());
}

TEST_F(Commands, TheToolbarWrapsOnlyAtSeparators) {
    WrappingToolBar toolbar;
    toolbar.setButtons(table.buttons({Id::Dig, separator, Id::Outlines, Id::Step}));
    toolbar.replaceAction(table.action(Id::Step), table.action(Id::Zoom));
    toolbar.show();
    const auto topsAt = [&](int width) {
        toolbar.resize(width, toolbar.height());
        QCoreApplication::processEvents();
        return std::vector{toolbar.buttonOf(table.action(Id::Outlines))->y(),
                           toolbar.buttonOf(table.action(Id::Zoom))->y(), toolbar.height()};
    };
    // The last button ends at 2 + 27 + 8 + 54 = 91, and half a button more must fit.
    EXPECT_THAT(topsAt(105), ElementsAre(2, 2, 31));
    EXPECT_THAT(topsAt(104), ElementsAre(30, 30, 59));
    EXPECT_THAT(topsAt(30), ElementsAre(30, 30, 59));
}

TEST(Dialog, IsCentredAtFirstAndTabsFromItsControlsToItsButtons) {
    QWidget frame;
    frame.setGeometry(100, 100, 500, 400);
    frame.show();
    Dialog dialog(&frame, "Sample", "Sample");
    dialog.body().field("&Name:").textField("name");
    dialog.body().group("Side").checkBox("fog", "&Fog");
    dialog.body().field("&Turns:").numberField("turns", 0, 9, 1);
    dialog.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_LT((dialog.geometry().center() - frame.geometry().center()).manhattanLength(), 10);

    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        visited.push_back(toBytes(dialog.focusWidget()->objectName()));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_THAT(std::span(visited).first(3), ElementsAre("name", "fog", "turns"));
    EXPECT_THAT(std::span(visited).last(3), testing::UnorderedElementsAre("ok", "cancel", "help"));
}

// Counts how often it is painted.
struct PaintedWindow : QWidget {
    void paintEvent(QPaintEvent*) override { ++paints; }
    int paints = 0;
};

TEST(Dialog, AndMessageBoxRepaintWhatTheyCoveredBeforeTheCallerGoesOn) {
    PaintedWindow frame;
    frame.setGeometry(100, 100, 500, 400);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    int paintsWhileOpen = 0;
    const auto closeNow = [&](QDialog& open) {
        QApplication::processEvents();
        paintsWhileOpen = frame.paints;
        open.accept();
    };
    ModalScript script;
    script.watch("Sample", closeNow).watch("MessageBox", closeNow);

    Dialog dialog(&frame, "Sample", "Sample");
    dialog.runModal();
    EXPECT_GT(frame.paints, paintsWhileOpen);
    showMessage(&frame, "Ready");
    EXPECT_GT(frame.paints, paintsWhileOpen);
}

TEST(ListBox, ReportsEachChoiceOfThePlayerOnceAndNoneOfTheProgram) {
    ListBox list;
    std::vector<int> reported;
    list.onSelected([&] { reported.push_back(list.selectedRow()); });
    for (const char* line : {"one", "two", "three"}) list.addLine(line);
    list.show();
    list.selectRow(2);
    const QPoint first = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::keyClick(&list, Qt::Key_Down);
    list.removeLines();
    EXPECT_THAT(reported, ElementsAre(0, 0, 1));
}

TEST(Help, OpensAtTheCaptionOfAModalDialogSearchesAndSaysWhatIsMissing) {
    const ScratchFolder folder;
    folder.write("game.hlp", "# Game\n\nA bridge.\n\n## A/I dialog\n\nThe computer.\n");
    setApplicationHelpFile("game.hlp");
    ModalScript script;
    script.answer("SampleDialog", [](QDialog& dialog) {
        click(dialog, "help");
        const QTextBrowser& page = child<QTextBrowser>(dialog, "page");
        const QLabel& notice = child<QLabel>(dialog, "notice");
        EXPECT_EQ(child<ListBox>(dialog, "contents").selectedRow(), 1);

        child<QLineEdit>(dialog, "search").setText("BRIDGE");
        click(dialog, "findNext");
        EXPECT_EQ(page.textCursor().selectedText(), "bridge");

        showHelpTopic(&dialog, "Weather");
        EXPECT_EQ(notice.text(), "There is no help topic \"Weather\".");
        showHelpContents(&dialog, "lost.hlp");
        EXPECT_EQ(notice.text(), "The help file \"lost.hlp\" was not found.");
    });
    EXPECT_TRUE(Dialog(nullptr, "SampleDialog", "A/I Dialog").runModal());
}

}  // namespace
}  // namespace dunmarch

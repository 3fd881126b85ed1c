/*
 * Runs the editor's main window, which joins the document, the tree that shows it and the table of
 * commands. The overridden hooks of DocumentFrame clear, read or write the document and renew the
 * tree or the title. Tree items hold references into the document, so the tree is emptied before
 * the document is replaced or destroyed. The path is cleared after a failed read, so that a broken
 * document is not tied to its file.
 */
#include "obedit/editor_frame.h"

#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <sstream>

#include "model/base/data_file.h"
#include "obedit/document_operations.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/safe_file.h"
#include "platform/wait_cursor.h"
#include "platform/wrapping_tool_bar.h"
#include "shell/document/icon_painter.h"

namespace dunmarch {
namespace {

constexpr const char* programTitle = "Talvoro Order of Battle Editor";

FileDialogSpec orderOfBattleSpec(const char* fileName) {
    return {.filter = "Order of Battle Files (*.oob)|*.oob|",
            .defaultExtension = "oob",
            .fileName = fileName,
            .changesDirectory = true};
}

}  // namespace

// The tree has no parent until createChildWindows puts it in the central widget, which then owns
// it. The refresh comes last, once the commands are bound and the tree is in place.
EditorFrame::EditorFrame(HeapString commandLineFile)
    : commands(this, editorCommandRows()), tree(new EntryTree), commandLineFile(std::move(commandLineFile)) {
    setVariableNationalitySide(1);
    bindFileCommands();
    bindComponentCommands();
    bindDataCommands();
    createChildWindows();
    updateTitle();
    commands.refresh();
}

EditorFrame::~EditorFrame() {
    // The tree's items refer to the document, so they must go before it does.
    tree->disconnect(this);
    // Left to the base class, the widgets would be destroyed after the document, which is a member
    // of this class. The signals are cut first, so that a selection change during the deletion
    // cannot call commands.refresh.
    delete takeCentralWidget();
}

void EditorFrame::createChildWindows() {
    setWindowIcon(programIcon());
    resize(1000, 700);
    commands.fillMenu(menuBar(), editorMenuBar());

    for (const auto& row : editorCommandRows()) commands.action(row.id)->setIcon(editorToolbarIcon(row.id));
    auto* toolbar = new WrappingToolBar;
    toolbar->setButtons(commands.buttons(editorToolbarButtons()));

    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(toolbar);
    column->addWidget(tree, 1);
    tree->setFocus();
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { commands.refresh(); });

    auto* contextMenu = new QMenu(this);
    commands.fillMenu(contextMenu, editorDataMenu());
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt reports the point in the coordinates of the viewport, not of the
    // widget.
    connect(tree, &QWidget::customContextMenuRequested, this,
            [this, contextMenu](QPoint point) { contextMenu->popup(tree->viewport()->mapToGlobal(point)); });

    const auto showIdleText = [this] {
        // Showing the text raises messageChanged again; the test then finds a message and stops
        // the recursion.
        if (statusBar()->currentMessage().isEmpty()) statusBar()->showMessage("Ready");
    };
    connect(statusBar(), &QStatusBar::messageChanged, this, showIdleText);
    showIdleText();
}

void EditorFrame::bindFileCommands() {
    using enum EditorCommand;
    commands.bind(New, [this] { newFile(); });
    commands.bind(Open, [this] { openFile(); });
    commands.bind(Save, [this] { save(); });
    commands.bind(SaveAs, [this] { saveAs(); });
    commands.bind(Print, [this] { onPrint(); });
    commands.bind(FixIndexing, [this] { onFixIndexing(); });
    commands.bind(Exit, [this] { onFileExit(); });
    commands.bind(HelpContents, [this] { showHelpContents(this); });
    commands.bind(About, [this] { onAbout(); });
}

void EditorFrame::paintEvent(QPaintEvent* event) {
    DocumentFrame::paintEvent(event);
    // The flag falls at the first paint, so later ones open nothing. The zero timer waits until
    // control is back in the event loop, so that no dialog runs inside a paint event.
    if (std::exchange(openAtStart, false)) QTimer::singleShot(0, this, [this] { openFirstFile(); });
}

void EditorFrame::openFirstFile() {
    if (commandLineFile.empty()) {
        openFile();
    } else {
        openCommandLineFile();
    }
}

void EditorFrame::openCommandLineFile() {
    // The full path, because the file dialogs move the working directory.
    const auto found = findDataFile(commandLineFile);
    setPath(std::filesystem::absolute(found.value_or(commandLineFile.c_str())).string());

    std::ifstream in = openDataFile(path);
    if (!in) {
        // A file that was found but will not open loses its path, so that Save does not replace
        // it. A name that was not found keeps its path, as that of a file still to be written.
        if (found) path.clear();
        showWarning(this, "Error opening file", "File Open Error");
    } else if (!readDocument(in)) {
        showWarning(this, "Error reading file", "File Read Error");
    }
}

bool EditorFrame::onNewDocument() {
    tree->clear();
    document.clear();
    refreshDocumentView();
    return true;
}

bool EditorFrame::readDocument(std::istream& in) {
    tree->clear();
    const bool complete = document.read(in);
    // Save must not replace the file by the part of it that could be read.
    if (!complete) path.clear();
    // Shows what was read even after a failure. It follows the clearing of the path, so that the
    // title drops it too.
    refreshDocumentView();
    return complete;
}

bool EditorFrame::writeDocument(std::ostream& out) {
    updateTitle();
    // What could not be read again, such as a unit that the file broke off in, must not replace a good file.
    std::stringstream text;
    // Each step runs only if the one before succeeded, so a failed check writes nothing to the
    // output. The view covers the whole buffer, however much the reading has consumed.
    return writeOrderOfBattle(document, text) && OrderOfBattle().read(text) && out << text.view();
}

FileDialogSpec EditorFrame::getOpenSpec() {
    return orderOfBattleSpec("*.oob");
}

FileDialogSpec EditorFrame::getSaveSpec() {
    return orderOfBattleSpec("main.oob");
}

void EditorFrame::refreshDocumentView() {
    tree->buildTree(document);
    updateTitle();
}

void EditorFrame::updateTitle() {
    setWindowTitle(toQString(path.empty() ? HeapString(programTitle) : joinText(programTitle, " - ", path)));
}

void EditorFrame::onPrint() {
    const FileDialogSpec spec{.filter = "Text Files (*.txt)|*.txt|",
                              .defaultExtension = "txt",
                              .fileName = "Order of Battle.txt",
                              .changesDirectory = true};
    const auto file = SaveFileDialog(this, spec).choose();
    if (!file) return;

    const WriteResult result = writeFileSafely(*file, [this](std::ostream& out) {
        printOrderOfBattle(document, out);
        return !out.fail();
    });
    if (result == WriteResult::Written) return;
    showMessage(this, result == WriteResult::OpenFailed ? "Error opening file" : "Error writing file",
                "File Print Error");
}

void EditorFrame::onFixIndexing() {
    WaitCursor waitCursor;
    const bool fixed = fixIndexing(document);
    // Given back before the message box, which would otherwise open under the wait cursor.
    waitCursor.restore();

    // Never set to false here, since earlier unsaved edits still count when nothing needed fixing.
    // The tree needs no renewal, because its labels show no ids.
    if (fixed) changed = true;
    showMessage(this, fixed ? "All problems with OB indexing fixed" : "No problems found with OB indexing",
                "Fix Order of Battle Indexing");
}

void EditorFrame::onAbout() {
    showMessage(this, "Talvoro Order of Battle Editor, Version 1.02\nPart of Dunmarch, by the Dunmarch authors.",
                "About Talvoro Order of Battle Editor");
}

}  // namespace dunmarch

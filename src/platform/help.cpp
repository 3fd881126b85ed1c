/*
 * Shows a Markdown help file in a modeless window, with its headings listed beside the page and a
 * search field above. Both public show functions go through `openViewer`, which reuses the owner's
 * visible viewer or makes a new one, and then through `load`, which replaces the page and rebuilds
 * the list. A row of the list and an entry of `headings` share one index, so clicks, links and
 * topic requests all end in `showHeading`. `load` has to run before `showTopic`, because topics
 * are looked up in the headings it collected.
 */
#include "platform/help.h"

#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <iterator>

#include "model/base/data_file.h"
#include "platform/dialog.h"

namespace dunmarch {
namespace {

// A copy, so the caller's text need not outlive the setter. The default arguments in the header
// are evaluated at each call and therefore see the latest value.
std::string helpFileOfApplication;

/// What tells headings apart: "A/I Dialog" is found as "a/i dialog" and by the link "#ai-dialog".
QString keywordOf(QString text) {
    // Headings and requests are folded alike before they are compared. Headings that differ only
    // in case or punctuation fold to the same keyword, and the first of them is found.
    return text.removeIf([](QChar c) { return !c.isLetterOrNumber(); }).toLower();
}

/// Qt sets Markdown without any space between paragraphs or in tables.
void addSpacing(QTextDocument& document) {
    // The edit block joins all the changes into one, so the document is not laid out again after
    // each paragraph.
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        cursor.setPosition(block.position());
        if (cursor.currentTable() != nullptr) continue;
        // `setBlockFormat` replaces the whole format, so the block's own is copied and changed. A
        // fresh one would lose the heading level that `listHeadings` reads afterwards.
        QTextBlockFormat format = block.blockFormat();
        format.setTopMargin(format.headingLevel() > 0 ? 18 : 0);
        format.setBottomMargin(block.textList() != nullptr ? 4 : 8);
        cursor.setBlockFormat(format);
    }
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) {
            QTextTableFormat format = table->format();
            format.setBorderCollapse(true);
            format.setBorderBrush(Qt::gray);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setCellPadding(4);
            format.setTopMargin(8);
            format.setBottomMargin(8);
            table->setFormat(format);
        }
    }
    cursor.endEditBlock();
}

class HelpViewer : public Dialog {
public:
    explicit HelpViewer(QWidget* owner);

    /// False when there is no such file.
    bool load(std::string_view fileName);
    void showTopic(const QString& keyword);

private:
    void listHeadings();
    void showHeading(int row);
    void findNext();
    void notify(const QString& text);

    QLineEdit* search;
    QLabel* notice;
    // Both widgets start without a parent; adding them to the splitter in the constructor gives
    // them their owner.
    ListBox* contents = new ListBox;
    QTextBrowser* page = new QTextBrowser;
    /// One for each row of the contents.
    std::vector<QTextBlock> headings;
};

HelpViewer::HelpViewer(QWidget* owner) : Dialog(owner, "HelpViewer", "Help", Buttons::None) {
    // Closing destroys the viewer, so no pointer to it is kept between calls; `openViewer`
    // searches the owner's children instead.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);

    Controls searchRow = body().field("&Search:");
    search = searchRow.textField("search");
    searchRow.button("findNext", "Find &Next", {this, &HelpViewer::findNext})->setDefault(true);
    searchRow.button("close", "Close", {this, &HelpViewer::reject});
    notice = body().label("", "notice");
    notice->hide();

    auto* panes = body().add("panes", new QSplitter);
    body().layout()->setStretchFactor(panes, 1);
    panes->addWidget(contents);
    panes->addWidget(page);
    // The two widths add up to the 900 of the window. When it is resized, the stretch factor gives
    // the difference to the page.
    panes->setSizes({250, 650});
    panes->setStretchFactor(1, 1);
    contents->setObjectName("contents");
    contents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contents->onSelected([this] { showHeading(contents->selectedRow()); });

    page->setObjectName("page");
    page->document()->setDocumentMargin(14);
    // Otherwise the browser would try to load the link's target itself. Only the fragment counts:
    // "#ai-dialog" asks for the topic "ai-dialog".
    page->setOpenLinks(false);
    connect(page, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { showTopic(link.fragment()); });
    // What was found stays plain to see while the search field has the focus.
    QPalette colours = page->palette();
    colours.setColor(QPalette::Highlight, QColor(255, 224, 110));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    page->setPalette(colours);
}

bool HelpViewer::load(std::string_view fileName) {
    std::ifstream file = openDataFile(fileName);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    page->document()->setMarkdown(toQString(text),
                                  {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    addSpacing(*page->document());
    // The new document makes the old blocks useless, so the headings are collected again before
    // one is shown. For a missing file the text and the list are empty, and `showHeading(0)`
    // returns at its range check.
    listHeadings();
    showHeading(0);

    setWindowTitle(headings.empty() ? "Help" : headings.front().text());
    // Comes after `showHeading`, which clears the notice.
    notify(file.is_open() ? "" : "The help file \"" + toQString(fileName) + "\" was not found.");
    return file.is_open();
}

void HelpViewer::listHeadings() {
    constexpr int deepestBoldLevel = 2;
    headings.clear();
    contents->removeLines();
    for (QTextBlock block = page->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 0) continue;
        headings.push_back(block);
        // Two spaces for each level below the first, so a heading of level 3 is indented by four.
        // Constructing the item with `contents` also appends it, which keeps the rows in step with
        // `headings`.
        auto* line = new QListWidgetItem(QString(2 * (level - 1), ' ') + block.text(), contents);
        QFont font = contents->font();
        font.setBold(level <= deepestBoldLevel);
        line->setFont(font);
    }
}

void HelpViewer::showTopic(const QString& keyword) {
    const auto found = std::ranges::find(headings, keywordOf(keyword),
                                         [](const QTextBlock& block) { return keywordOf(block.text()); });
    if (found == headings.end()) {
        notify("There is no help topic \"" + keyword + "\".");
    } else {
        showHeading(static_cast<int>(found - headings.begin()));
    }
}

void HelpViewer::showHeading(int row) {
    // A list without a selection may report a negative row.
    if (row < 0 || row >= std::ssize(headings)) return;
    notify("");
    contents->selectRow(row);
    // Coming from the end leaves the heading at the top of the page.
    page->moveCursor(QTextCursor::End);
    page->setTextCursor(QTextCursor(headings[row]));
}

void HelpViewer::findNext() {
    // A search from a cursor with a selection begins behind it, so repeated calls step from match
    // to match. When nothing follows, the second search starts again at the top.
    QTextCursor found = page->document()->find(search->text(), page->textCursor());
    if (found.isNull()) found = page->document()->find(search->text());
    if (!found.isNull()) page->setTextCursor(found);
    notify(found.isNull() && !search->text().isEmpty() ? '"' + search->text() + "\" was not found." : "");
}

void HelpViewer::notify(const QString& text) {
    notice->setText(text);
    notice->setVisible(!text.isEmpty());
}

/// Each owner has one viewer at a time.
HelpViewer& openViewer(QWidget* owner) {
    HelpViewer* viewer = nullptr;
    for (QObject* child : owner != nullptr ? owner->children() : QObjectList()) {
        // A closed viewer is hidden but can remain a child until its deferred deletion, so only a
        // visible one is reused. Without an owner there are no children to look through, and each
        // call makes a new viewer.
        if (auto* open = dynamic_cast<HelpViewer*>(child); open != nullptr && open->isVisible()) viewer = open;
    }
    if (viewer == nullptr) viewer = new HelpViewer(owner);
    viewer->showModeless();
    return *viewer;
}

}  // namespace

void setApplicationHelpFile(std::string_view fileName) {
    helpFileOfApplication = fileName;
}

const std::string& applicationHelpFile() {
    return helpFileOfApplication;
}

void showHelpContents(QWidget* owner, std::string_view fileName) {
    openViewer(owner).load(fileName);
}

void showHelpTopic(QWidget* owner, std::string_view keyword, std::string_view fileName) {
    HelpViewer& viewer = openViewer(owner);
    // After a failed load the notice about the file must stay; looking for the topic would
    // overwrite it.
    if (viewer.load(fileName)) viewer.showTopic(toQString(keyword));
}

}  // namespace dunmarch

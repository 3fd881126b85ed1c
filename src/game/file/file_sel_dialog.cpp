/*
 * Lists the scenarios or saved battles of the working directory and shows a preview of the
 * selected one. The status and mode buttons together decide the file pattern; a change of either
 * leads to fillList, which rebuilds the list, selects its first line and refreshes the preview.
 * The list is the only store of the chosen file name, and choice() reads everything from the
 * controls when asked.
 */
#include "game/file/file_sel_dialog.h"

#include <QDir>
#include <QPlainTextEdit>
#include <array>

#include "model/base/data_file.h"
#include "model/base/enums.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

constexpr const char* caption = "File Selection Dialog";

// The button number is the index into the table below: button 3 gives Email and "*.bte". The table
// must keep step with the labels in the constructor.
struct ModeChoice {
    StartMode mode;
    const char* savedBattles;
};

/// In the order of the buttons. A caller opens nothing.
constexpr auto modeChoices = std::to_array<ModeChoice>({{StartMode::Normal, "*.btl"},
                                                        {StartMode::NetworkHost, "*.btx"},
                                                        {StartMode::NetworkCaller, ""},
                                                        {StartMode::Email, "*.bte"},
                                                        {StartMode::HotSeat, "*.btt"}});

}  // namespace

FileSelDialog::FileSelDialog(QWidget* parent) : Dialog(parent, "FileSelDialog", caption) {
    Controls top = body().row();
    files = top.group("Files").list("files", {300, 200});
    Controls choices = top.column();
    statusButtons = choices.group("Status").radioGroup("status", {"&New", "&Old (by Name)", "Old (by D&ate)"});
    modeButtons = choices.group("Mode").radioGroup(
        "mode", {"No&rmal", "Direct-Play Ho&st", "Direct-Play &Caller", "Play-By-&E-Mail", "&Two-Player Hot-Seat"});

    title = body().field("Title").textField("title");
    turns = body().field("Turns").textField("turns");
    designer = body().field("Designer").textField("designer");
    description = body().field("Description").add("description", new QPlainTextEdit);
    description->setReadOnly(true);
    description->setTabChangesFocus(true);
    description->setMinimumSize(520, 150);
    // These fields only display, so they are kept out of the Tab order.
    for (QLineEdit* field : {title, turns, designer}) {
        field->setReadOnly(true);
        field->setFocusPolicy(Qt::NoFocus);
    }
    deleteButton = addButton("delete", "&Delete", {this, &FileSelDialog::onDelete});

    statusButtons->onChosen({this, &FileSelDialog::fillList});
    modeButtons->onChosen({this, &FileSelDialog::onModeChosen});
    files->onSelected({this, &FileSelDialog::showPreview});
    files->onDoubleClicked([this] { accept(); });
    // Has to come after all the controls exist, since it fills the list, switches the Delete
    // button and writes the preview fields.
    fillList();
    files->setFocus();
}

// The file is empty when no line is selected; the caller has to cope with that.
StartOptions FileSelDialog::choice() const {
    return {.mode = mode(), .file = toBytes(selectedFile()), .isBattleFile = !newSelected()};
}

StartMode FileSelDialog::mode() const {
    return modeChoices[modeButtons->choice()].mode;
}

// Without a selection the row is out of range, for which the list gives a null item.
QString FileSelDialog::selectedFile() const {
    const QListWidgetItem* line = files->item(files->selectedRow());
    return line != nullptr ? line->text() : QString();
}

// listedMode still holds the mode of the last fill here. With New chosen, going from Normal to
// Email keeps the list, but going to or from the caller mode refills it, as a caller's list is
// empty.
void FileSelDialog::onModeChosen() {
    for (QAbstractButton* button : statusButtons->buttons()) button->setEnabled(mode() != StartMode::NetworkCaller);
    // The scenarios are the same in every mode, so the one that is selected stays.
    if (!newSelected() || isAnyOf(StartMode::NetworkCaller, mode(), listedMode)) fillList();
}

void FileSelDialog::fillList() {
    listedMode = mode();
    files->removeLines();
    if (mode() != StartMode::NetworkCaller) {
        // With Email and Old by Date the pattern is "*.bte", sorted by time; New gives "*.scn" by
        // name in whatever mode.
        const char* pattern = newSelected() ? "*.scn" : modeChoices[modeButtons->choice()].savedBattles;
        const QDir::SortFlags order = status() == Status::OldByDate ? QDir::Time : QDir::Name | QDir::IgnoreCase;
        files->addItems(QDir().entryList({pattern}, QDir::Files, order));
    }
    files->selectRow(files->count() > 0 ? 0 : -1);
    deleteButton->setEnabled(!newSelected());
    designer->setEnabled(newSelected());
    description->setEnabled(newSelected());
    // Called outright, so the fields do not depend on the list reporting the new row.
    showPreview();
}

// New is tested first, because scenarios have one format in all modes. A host's saved battles are
// encrypted, so they get an empty preview.
FilePreview FileSelDialog::readPreview() const {
    std::ifstream in = openDataFile(toBytes(selectedFile()));
    if (newSelected()) return previewScenario(in);
    if (isAnyOf(mode(), StartMode::Email, StartMode::HotSeat)) return previewTurnFile(in);
    return mode() == StartMode::NetworkHost ? FilePreview{} : previewBattle(in);
}

void FileSelDialog::showPreview() {
    const FilePreview preview = readPreview();
    title->setText(toQString(preview.title));
    turns->setText(toQString(preview.turns));
    designer->setText(toQString(preview.designer));
    description->setPlainText(toQString(preview.description));
}

// The names come from the current directory without a path, so they also resolve there for
// removal. Refilling moves the selection to the first file left.
void FileSelDialog::onDelete() {
    if (selectedFile().isEmpty() || !askOkCancel(this, "OK to delete selected file?", caption)) return;
    QFile::remove(selectedFile());
    fillList();
}

}  // namespace dunmarch

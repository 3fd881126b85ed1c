/*
 * Gives a window the usual new, open, save and close behaviour for one document. A subclass
 * supplies the reading, writing and file dialogs, while this code keeps the path and the changed
 * flag. New, open and close first pass canClose, which may save or ask the user. The flag is
 * cleared after a successful read or write.
 */
#include "shell/document/document_frame.h"

#include <QCloseEvent>
#include <QTimer>

#include "model/base/data_file.h"
#include "platform/message_box.h"
#include "platform/safe_file.h"

namespace dunmarch {

bool DocumentFrame::canClose() {
    if (!changed) return true;

    switch (askYesNoCancel(this, "Do you want to save the current file?", "File Has Changed")) {
        case Answer::Yes: save(); break;
        case Answer::No: changed = false; break;
        case Answer::Cancel: return false;
    }
    // Still true after Yes when the save failed or its file dialog was cancelled, so the document
    // stays open and nothing is lost.
    return !changed;
}

void DocumentFrame::save() {
    if (path.empty()) {
        saveAs();
    } else {
        writeFile();
    }
}

void DocumentFrame::saveAs() {
    if (const auto file = SaveFileDialog(this, getSaveSpec()).choose()) {
        path = *file;
        writeFile();
    }
}

bool DocumentFrame::newFile() {
    if (!canClose()) return false;
    path.clear();
    // Path and flag are reset before the subclass sets up its document, so whatever it changes in
    // them stays.
    changed = false;
    return onNewDocument();
}

void DocumentFrame::openFile() {
    if (!canClose()) return;
    if (const auto file = OpenFileDialog(this, getOpenSpec()).choose()) readFile(*file);
}

void DocumentFrame::onFileExit() {
    // The zero delay lets the current event handler return before the window closes.
    QTimer::singleShot(0, this, &QWidget::close);
}

bool DocumentFrame::readFile(const HeapString& file) {
    const auto found = findDataFile(file);
    std::ifstream in = openDataFile(file);
    if (!found || !in) {
        showWarning(this, "Unable to open file", "File Read Error");
        return false;
    }

    // As it is spelled on the disk, so that saving replaces this very file.
    path = found->string();
    if (!readDocument(in)) {
        // The path was set before reading; without it, the next save asks for a name and does not
        // overwrite the file that could not be read.
        path.clear();
        showWarning(this, "Error reading file", "File Read Error");
        return false;
    }
    changed = false;
    return true;
}

bool DocumentFrame::writeFile() {
    const auto report = [this](std::string_view text) { showWarning(this, text, "File Write Error"); };
    // A refusal from the subclass ends the save before the file is touched.
    if (const HeapString refusal = writeRefusal(); !refusal.empty()) {
        report(refusal);
        return false;
    }
    switch (writeFileSafely(path, [this](std::ostream& out) { return writeDocument(out); })) {
        case WriteResult::Written:
            changed = false;
            onFileWritten();
            return true;
        case WriteResult::OpenFailed: report("Unable to open file"); break;
        case WriteResult::WriteFailed: report("Error writing file"); break;
        case WriteResult::CloseFailed: report("Error closing file"); break;
    }
    return false;
}

void DocumentFrame::closeEvent(QCloseEvent* event) {
    // An event that is not accepted keeps the window open.
    event->setAccepted(canClose());
}

}  // namespace dunmarch

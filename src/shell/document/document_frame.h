#pragma once

#include <QMainWindow>
#include <istream>
#include <ostream>

#include "model/base/heap_string.h"
#include "shell/document/file_dialogs.h"

namespace dunmarch {

/// The root of both programs' main windows: one document file, with New, Open, Save, Save As and Exit, the save prompt
/// and the file error boxes. What the document is, is left to subclasses. Streams carry the file's bytes unchanged.
class DocumentFrame : public QMainWindow {
public:
    explicit DocumentFrame(HeapString path = {}) : path(std::move(path)) {}

    /// The document has unsaved changes. Subclasses set it.
    bool changed = false;
    /// Empty when the document has no file. It already names the file while that is read or written.
    HeapString path;

    void setPath(HeapString text) { path = std::move(text); }

    /// May the document be given up? Offers to save it when it has changed.
    virtual bool canClose();
    virtual void save();
    virtual void saveAs();

    /// False when `canClose` refused; else the result of `onNewDocument`.
    bool newFile();
    void openFile();
    /// Closes the window, by way of `canClose`, once the running command has returned.
    void onFileExit();

    /// Makes `file` the document. After a failure, which is reported in a box, `path` never names that file: it is as
    /// before when the file could not be opened, and empty when the document may be half read.
    bool readFile(const HeapString& file);
    /// Writes the document to `path`. A failure is reported in a box and leaves the former file whole.
    bool writeFile();

protected:
    virtual bool onNewDocument() = 0;
    virtual bool readDocument(std::istream& /*in*/) { return true; }
    virtual bool writeDocument(std::ostream& /*out*/) { return true; }
    /// Why the document must not be written as it stands; empty when it may.
    virtual HeapString writeRefusal() const { return {}; }
    /// The document is safely on the disk.
    virtual void onFileWritten() {}
    virtual FileDialogSpec getOpenSpec() { return {}; }
    virtual FileDialogSpec getSaveSpec() { return {}; }

    /// Accepts the event only when `canClose` agrees.
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace dunmarch

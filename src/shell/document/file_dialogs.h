#pragma once

#include <QFileDialog>
#include <optional>

#include "model/base/heap_string.h"

namespace dunmarch {

struct FileDialogSpec {
    /// Descriptions and patterns, each ended by a bar: "Scenario Files (*.scn)|*.scn|".
    HeapString filter;
    /// Appended when the player types a name without one.
    HeapString defaultExtension;
    /// The name that the dialog proposes.
    HeapString fileName;
    /// The folder of the chosen file becomes the working directory.
    bool changesDirectory = false;
};

/// A file dialog that starts in the working directory.
class FileDialog : public QFileDialog {
public:
    /// The full path of the chosen file; nothing after Cancel.
    std::optional<HeapString> choose();

protected:
    FileDialog(QWidget* parent, const QString& caption, const FileDialogSpec& spec);

private:
    bool changesDirectory;
};

/// Takes only a file that exists.
class OpenFileDialog : public FileDialog {
public:
    OpenFileDialog(QWidget* parent, const FileDialogSpec& spec);
};

/// Asks before it takes a file that exists.
class SaveFileDialog : public FileDialog {
public:
    SaveFileDialog(QWidget* parent, const FileDialogSpec& spec);
};

}  // namespace dunmarch

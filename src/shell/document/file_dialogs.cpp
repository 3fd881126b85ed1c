/*
 * Builds Qt file dialogs from a FileDialogSpec and returns the chosen path as bytes. The shared
 * constructor sets filters, default suffix and proposed name; the two subclasses add only what
 * makes them open or save. A caller constructs one and calls choose, which runs it modally. With
 * changesDirectory set, the choice moves the working directory of the process, where the next
 * dialog starts.
 */
#include "shell/document/file_dialogs.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

#include "platform/pause.h"
#include "platform/text.h"

namespace dunmarch {
namespace {

// Qt wants the patterns in brackets with spaces between them: "Maps (*.a)|*.a;*.b|" becomes "Maps
// (*.a *.b)". A last part without a partner is dropped.
QStringList nameFiltersOf(const HeapString& filter) {
    const QStringList parts = toQString(filter).split('|', Qt::SkipEmptyParts);
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].section('(', 0, 0).trimmed();
        filters << description + " (" + parts[i + 1].split(';').join(' ') + ')';
    }
    return filters;
}

// At its own size the dialog cuts the folder names of its side bar and the dates of its list short.
void fitToItsList(QFileDialog& dialog) {
    dialog.resize(dialog.sizeHint().expandedTo(QSize(760, 480)));
    // Qt's own widget dialog gives these children their names; where a lookup finds none, that
    // step is skipped.
    if (auto* sides = dialog.findChild<QSplitter*>("splitter")) sides->setSizes({180, dialog.width() - 180});
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < list->header()->count(); ++column) {
            list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

}  // namespace

FileDialog::FileDialog(QWidget* parent, const QString& caption, const FileDialogSpec& spec)
    : QFileDialog(parent, caption), changesDirectory(spec.changesDirectory) {
    // Not every desktop's own dialog adds the default extension before it asks about overwriting.
    setOption(DontUseNativeDialog);
    setDirectory(QDir::current());
    setNameFilters(nameFiltersOf(spec.filter));
    setDefaultSuffix(toQString(spec.defaultExtension));
    selectFile(toQString(spec.fileName));
    fitToItsList(*this);
}

std::optional<HeapString> FileDialog::choose() {
    updateWindows();
    const bool chosen = exec() == Accepted && !selectedFiles().isEmpty();
    updateWindows();
    if (!chosen) return std::nullopt;

    const QString file = selectedFiles().constFirst();
    if (changesDirectory) QDir::setCurrent(QFileInfo(file).absolutePath());
    // encodeName gives the name in the encoding of the file system, so the bytes can be used to
    // open the file.
    return QFile::encodeName(file).toStdString();
}

OpenFileDialog::OpenFileDialog(QWidget* parent, const FileDialogSpec& spec) : FileDialog(parent, "Open", spec) {
    setObjectName("OpenFileDialog");
    setFileMode(ExistingFile);
}

SaveFileDialog::SaveFileDialog(QWidget* parent, const FileDialogSpec& spec) : FileDialog(parent, "Save As", spec) {
    setObjectName("SaveFileDialog");
    setAcceptMode(AcceptSave);
}

}  // namespace dunmarch

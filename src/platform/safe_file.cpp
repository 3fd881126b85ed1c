/*
 * Composes the content in memory, writes it to a QSaveFile and commits last. Every earlier return
 * destroys the file uncommitted, which discards the temporary one.
 */
#include "platform/safe_file.h"

#include <QFile>
#include <QSaveFile>
#include <sstream>

namespace dunmarch {

WriteResult writeFileSafely(std::string_view path, const std::function<bool(std::ostream&)>& write) {
    QSaveFile file(QFile::decodeName(QByteArray(path.data(), std::ssize(path))));
    if (!file.open(QIODevice::WriteOnly)) return WriteResult::OpenFailed;

    std::ostringstream out;
    // Keeps digit grouping and decimal commas of the global locale out of the file.
    out.imbue(std::locale::classic());
    if (!write(out) || !out) return WriteResult::WriteFailed;

    const std::string_view bytes = out.view();
    if (file.write(bytes.data(), std::ssize(bytes)) != std::ssize(bytes)) return WriteResult::WriteFailed;
    // commit() alone does not notice when the last buffer finds the disk full.
    return file.flush() && file.commit() ? WriteResult::Written : WriteResult::CloseFailed;
}

}  // namespace dunmarch

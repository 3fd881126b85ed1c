/*
 * Decodes bytes for display and doubles each '&', so that "Salt & Co" becomes "Salt && Co" and
 * shows a single one.
 */
#include "platform/text.h"

#include <QStringDecoder>

namespace dunmarch {

QString toQString(std::string_view bytes) {
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(view);
    return utf8.hasError() ? QString::fromLatin1(view) : text;
}

std::string withoutMnemonics(std::string_view text) {
    std::string escaped;
    for (char c : text) escaped.append(c == '&' ? 2 : 1, c);
    return escaped;
}

}  // namespace dunmarch

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace dunmarch {

/// Text from a file or a peer as it is shown: UTF-8 when it is valid, else Latin-1.
QString toQString(std::string_view bytes);

/// Text as it is stored and sent: UTF-8.
inline std::string toBytes(const QString& text) {
    return text.toStdString();
}

/// For a name that becomes the text of a button, menu item or group box, where '&' would mark a mnemonic.
std::string withoutMnemonics(std::string_view text);

}  // namespace dunmarch

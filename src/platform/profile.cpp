/*
 * Stores settings through QSettings under "section/key", opening a new object for each call and
 * converting text on the way in and out.
 */
#include "platform/profile.h"

#include <QCoreApplication>
#include <QSettings>

#include "platform/text.h"

namespace dunmarch {
namespace {

// The application name is read at each call, so it must be set before the first access.
QSettings profile() {
    return QSettings(QStringLiteral("Brackwater"), QCoreApplication::applicationName());
}

QString entry(std::string_view section, std::string_view key) {
    return toQString(section) + '/' + toQString(key);
}

}  // namespace

int profileInt(std::string_view section, std::string_view key, int fallback) {
    bool isNumber = false;
    // Read as text, so that a number stored as a string counts too. "12" gives 12; "12a" or a
    // missing key gives the fallback.
    const int value = profile().value(entry(section, key)).toString().toInt(&isNumber);
    return isNumber ? value : fallback;
}

std::string profileString(std::string_view section, std::string_view key, std::string_view fallback) {
    return toBytes(profile().value(entry(section, key), toQString(fallback)).toString());
}

void writeProfileInt(std::string_view section, std::string_view key, int value) {
    profile().setValue(entry(section, key), value);
}

void writeProfileString(std::string_view section, std::string_view key, std::string_view value) {
    profile().setValue(entry(section, key), toQString(value));
}

void clearProfile() {
    profile().clear();
}

}  // namespace dunmarch

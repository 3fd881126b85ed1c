/*
 * Reads start options by eating the command line from the front until what remains no longer
 * begins with a dash. Later mode letters replace earlier ones, and unknown characters, the dash
 * included, are ignored.
 */
#include "game/app/start_options.h"

#include <algorithm>

namespace dunmarch {
namespace {

void applySwitch(StartOptions& options, char letter) {
    switch (letter) {
        case 'h': options.mode = StartMode::NetworkHost; break;
        case 'c': options.mode = StartMode::NetworkCaller; break;
        case 'e': options.mode = StartMode::Email; break;
        case 't': options.mode = StartMode::HotSeat; break;
        case 'l': options.mode = StartMode::Lobby; break;
        case 'o': options.isBattleFile = true; break;
        default: break;
    }
}

void skipBlanks(std::string_view& text) {
    // Text of blanks alone gives npos, which is cut to the length and leaves nothing.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

StartOptions parseCommandLine(std::string_view text) {
    StartOptions options;
    // "-eo my game" sets Email and isBattleFile, then leaves "my game" as the file.
    for (skipBlanks(text); text.starts_with('-'); skipBlanks(text)) {
        const std::string_view group = text.substr(0, text.find(' '));
        for (const char letter : group) applySwitch(options, letter);
        text.remove_prefix(group.size());
    }
    options.file = text.substr(0, std::min(text.find('\n'), HeapString::maxReadLength));
    return options;
}

}  // namespace dunmarch

#pragma once

#include <string_view>

#include "model/base/heap_string.h"

namespace dunmarch {

enum class StartMode { Normal, NetworkHost, NetworkCaller, Email, HotSeat = 5, Lobby };

/// How a game is to begin: from the command line, or from the file selection dialog.
struct StartOptions {
    StartMode mode = StartMode::Normal;
    /// Empty for none.
    HeapString file;
    /// The file is a saved battle, not a scenario.
    bool isBattleFile = false;

    bool operator==(const StartOptions&) const = default;
};

/// Groups of switch letters after "-", then a file name that runs to the end of the line, blanks and quotes included.
StartOptions parseCommandLine(std::string_view text);

}  // namespace dunmarch

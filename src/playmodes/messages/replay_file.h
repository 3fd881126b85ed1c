#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// A recording, and the log of an e-mail turn: messages, each followed by a bar and a newline.

namespace dunmarch {

/// A bar within the message becomes a blank.
void writeReplayRecord(std::ostream& out, std::string_view message);
/// Nothing at the end of the file, and for a record that is empty or cut short.
std::optional<std::string> readReplayRecord(std::istream& in);

}  // namespace dunmarch

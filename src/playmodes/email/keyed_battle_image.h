#pragma once

#include <string>
#include <string_view>

// The host of a network game saves the battle under a key that his opponent gave, and so cannot study it alone.

namespace dunmarch {

/// Its own inverse. An empty key changes nothing.
std::string xorWithKey(std::string bytes, std::string_view key);
/// Whether the bytes are text under this key, as they hardly are under a wrong one.
bool isPrintableAfterXor(std::string_view bytes, std::string_view key);

}  // namespace dunmarch

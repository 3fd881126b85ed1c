#pragma once

#include <string>
#include <string_view>

namespace dunmarch {

/// Hides a turn file from a casual look, by shifting its printable characters along a key. It is no real cipher.
/// The key runs on from line to line; an empty key changes nothing.
class TextScrambler {
public:
    void setKey(std::string_view text);

    std::string scramble(std::string line);
    std::string unscramble(std::string line);

private:
    int nextKeyValue();
    bool shifts(char character) const;

    std::string key;
    std::size_t position = 0;
};

}  // namespace dunmarch

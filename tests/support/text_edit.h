#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace dunmarch {

/// A change to a file's text, for tables of damaged files.
struct TextEdit {
    std::string_view from;
    std::string_view to;

    /// Replaces the first `from`, which must be there.
    std::string appliedTo(std::string text) const {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) throw std::invalid_argument("not in the text: " + std::string(from));
        return text.replace(at, from.size(), to);
    }
};

inline std::string withCrLf(std::string_view text) {
    std::string result;
    for (char c : text) result += c == '\n' ? "\r\n" : std::string(1, c);
    return result;
}

}  // namespace dunmarch

/*
 * Shifts printable characters along a repeating key and back again. Both directions use up key
 * values for the same characters, so a reader must set the same key and pass the lines in the
 * order in which they were written.
 */
#include "playmodes/email/text_scrambler.h"

namespace dunmarch {
namespace {

constexpr int firstPrintable = 32;
constexpr int lastPrintable = 126;
// 126 - 32 + 1, the length of the cycle in which characters wrap round.
constexpr int printableCount = 95;

}  // namespace

void TextScrambler::setKey(std::string_view text) {
    key = text;
    position = 0;
}

/// The key's characters and then a 0, over and over.
int TextScrambler::nextKeyValue() {
    // The key "AB" thus gives 65, 66, 0, 65 and so on.
    if (position == key.size()) {
        position = 0;
        return 0;
    }
    // A shift by 95, the code of '_', would be none at all.
    const int code = static_cast<unsigned char>(key[position++]);
    return code == '_' ? code + 1 : code;
}

bool TextScrambler::shifts(char character) const {
    // As a signed char, a byte above 127 is negative, so accented letters and control characters
    // pass unchanged and use no key value.
    return !key.empty() && static_cast<signed char>(character) >= firstPrintable;
}

std::string TextScrambler::scramble(std::string line) {
    for (char& character : line) {
        if (!shifts(character)) continue;
        const int shifted = character + nextKeyValue();
        // 'B' with key value 65 gives 131, and (131 - 32) % 95 + 32 is 36, '$'.
        character = static_cast<char>((shifted - firstPrintable) % printableCount + firstPrintable);
    }
    return line;
}

std::string TextScrambler::unscramble(std::string line) {
    for (char& character : line) {
        if (!shifts(character)) continue;
        const int shifted = character - nextKeyValue();
        // Back from '$': 36 - 65 is -29, and 126 - (126 + 29) % 95 is 66, 'B'.
        character = static_cast<char>(
            shifted >= firstPrintable ? shifted : lastPrintable - (lastPrintable - shifted) % printableCount);
    }
    return line;
}

}  // namespace dunmarch

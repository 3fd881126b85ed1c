#include "playmodes/email/keyed_battle_image.h"

#include <algorithm>

namespace dunmarch {

std::string xorWithKey(std::string bytes, std::string_view key) {
    if (key.empty()) return bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

bool isPrintableAfterXor(std::string_view bytes, std::string_view key) {
    // Bytes above 127 are the accented letters of titles and names.
    return std::ranges::all_of(xorWithKey(std::string(bytes), key), [](unsigned char byte) {
        return (byte >= ' ' && byte != 127) || (byte >= '\t' && byte <= '\r');
    });
}

}  // namespace dunmarch

// Most of our formats are decimal numbers between blanks. Changing single bytes mostly breaks them, so every other
// mutation replaces a whole number.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

// libFuzzer's own mutation of single bytes, used for the other half of the calls.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    static constexpr auto edgeValues = std::to_array<int>(
        {0, 1, -1, 2, 7, 64, 100, -100, 101, 255, 1000, 10'000, -10'000, 65'536, 1'000'000, INT32_MAX, INT32_MIN});
    constexpr const char* numberCharacters = "-0123456789";

    std::minstd_rand random(seed);
    // The check for size zero comes first, since the search below takes a remainder by the text's
    // size.
    if (size == 0 || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    std::string text(data, data + size);
    for (auto changes = 1 + random() % 3; changes > 0; --changes) {
        const std::size_t inside = text.find_first_of(numberCharacters, random() % text.size());
        if (inside == std::string::npos) continue;
        // In "12 -305 7" a search from the 0 finds start 3 and end 7, so all of -305 goes. For a
        // number at the very front, `npos` + 1 wraps to 0.
        const std::size_t start = text.find_last_not_of(numberCharacters, inside) + 1;
        const std::size_t end = text.find_first_not_of(numberCharacters, inside);
        const int value =
            random() % 2 == 0 ? edgeValues[random() % edgeValues.size()] : static_cast<int>(random() % 32);
        text.replace(start, end - start, std::to_string(value));
    }
    // New numbers can be longer than the old ones, but the buffer holds no more than `maxSize`
    // bytes.
    text.resize(std::min(text.size(), maxSize));
    std::ranges::copy(text, data);
    return text.size();
}

#pragma once

#include <concepts>
#include <cstdint>
#include <istream>
#include <ostream>

// The numbers of binary files, least significant byte first.
namespace dunmarch {

/// A short read fails the stream.
template <std::unsigned_integral Number>
Number readLittleEndian(std::istream& in) {
    Number value = 0;
    for (std::size_t i = 0; i < sizeof value; ++i) value |= static_cast<Number>(in.get() & 0xFF) << 8 * i;
    return value;
}

template <std::unsigned_integral Number>
void writeLittleEndian(std::ostream& out, Number value) {
    for (std::size_t i = 0; i < sizeof value; ++i) out.put(static_cast<char>(value >> 8 * i));
}

/// How much a stream that can seek still holds; 0 when it has failed.
inline std::int64_t bytesLeft(std::istream& in) {
    const std::streampos here = in.tellg();
    const std::streampos end = in.seekg(0, std::ios::end).tellg();
    return in.seekg(here) ? end - here : 0;
}

}  // namespace dunmarch

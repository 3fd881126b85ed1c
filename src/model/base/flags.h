#pragma once

#include <cstdint>

#include "model/base/enums.h"

namespace dunmarch {

/// A set of the bits that an enumeration names. Bits without a name survive reading and writing.
template <Enumeration Enum>
class Flags {
public:
    constexpr Flags() = default;
    constexpr Flags(Enum flag) : word(static_cast<std::uint32_t>(flag)) {}

    static constexpr Flags fromBits(std::uint32_t bits) {
        Flags flags;
        flags.word = bits;
        return flags;
    }
    constexpr std::uint32_t bits() const { return word; }

    constexpr bool isEmpty() const { return word == 0; }
    /// True when ANY of the given bits is set.
    constexpr bool has(Flags flags) const { return (word & flags.word) != 0; }
    constexpr bool hasAll(Flags flags) const { return (word & flags.word) == flags.word; }
    constexpr Flags without(Flags flags) const { return fromBits(word & ~flags.word); }

    constexpr void set(Flags flags) { word |= flags.word; }
    constexpr void set(Flags flags, bool on) { on ? set(flags) : clear(flags); }
    constexpr void clear(Flags flags) { word &= ~flags.word; }
    constexpr void toggle(Flags flags) { word ^= flags.word; }

    friend constexpr Flags operator|(Flags a, Flags b) { return fromBits(a.word | b.word); }
    friend constexpr Flags operator&(Flags a, Flags b) { return fromBits(a.word & b.word); }
    constexpr Flags& operator|=(Flags flags) { return *this = *this | flags; }
    bool operator==(const Flags&) const = default;

private:
    std::uint32_t word = 0;
};

/// Specialise as true to let `A | B` of an enumeration make a `Flags`.
template <class Enum>
inline constexpr bool isFlagEnum = false;

template <Enumeration Enum>
requires isFlagEnum<Enum>
constexpr Flags<Enum> operator|(Enum a, Enum b) {
    return Flags<Enum>(a) | b;
}

}  // namespace dunmarch

#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "model/base/heap_string.h"
#include "model/map/hex_coord.h"

namespace dunmarch {

/// One of the six sides of a hex, or `None`. A value read from a file is kept as it is and may be neither.
class HexDirection {
public:
    static const HexDirection Up, UpRight, DownRight, Down, DownLeft, UpLeft, None;

    /// `None`.
    constexpr HexDirection() = default;
    /// From the number in files and messages: 1 Up, 2, 4, 8, 16 and 32 clockwise, 64 none.
    constexpr explicit HexDirection(int number) : bit(number) {}
    constexpr int value() const { return bit; }

    /// The direction of the step between two neighbours; `None` for any other two hexes.
    static constexpr HexDirection between(HexCoord from, HexCoord to);

    /// Anything but `None`.
    constexpr bool isValid() const { return bit != noneBit; }
    /// Exactly one of the six.
    constexpr bool isSingle() const { return bit > 0 && bit < noneBit && (bit & (bit - 1)) == 0; }

    constexpr HexDirection opposite() const {
        return isSingle() ? HexDirection(bit < 8 ? bit * 8 : bit / 8) : HexDirection();
    }
    constexpr HexDirection clockwise() const {
        if (!isValid()) return *this;
        return HexDirection(bit == 32 ? 1 : static_cast<int>(static_cast<unsigned>(bit) * 2));
    }
    constexpr HexDirection counterclockwise() const {
        return isValid() ? HexDirection(bit == 1 ? 32 : bit / 2) : *this;
    }
    /// Clockwise for a positive number of steps, counter-clockwise for a negative one.
    constexpr HexDirection rotate(int steps) const {
        HexDirection result = *this;
        for (; steps > 0; --steps) result = result.clockwise();
        for (; steps < 0; ++steps) result = result.counterclockwise();
        return result;
    }

    bool operator==(const HexDirection&) const = default;

    void read(std::istream& in) { readField(in, bit); }
    void write(std::ostream& out) const { out << bit; }

private:
    static constexpr int noneBit = 64;
    int bit = noneBit;
};

inline constexpr HexDirection HexDirection::Up{1};
inline constexpr HexDirection HexDirection::UpRight{2};
inline constexpr HexDirection HexDirection::DownRight{4};
inline constexpr HexDirection HexDirection::Down{8};
inline constexpr HexDirection HexDirection::DownLeft{16};
inline constexpr HexDirection HexDirection::UpLeft{32};
inline constexpr HexDirection HexDirection::None{64};

inline constexpr int directionCount = 6;

/// Clockwise from Up, the order in which the rules try them.
inline constexpr std::array allDirections{HexDirection::Up,   HexDirection::UpRight,  HexDirection::DownRight,
                                          HexDirection::Down, HexDirection::DownLeft, HexDirection::UpLeft};

/// 0 (Up) to 5 (Up Left); 6 for anything else.
constexpr int directionIndex(HexDirection direction) {
    return direction.isSingle() ? std::countr_zero(static_cast<unsigned>(direction.value())) : directionCount;
}

/// `None` from 6 on; Up for a negative index.
constexpr HexDirection directionFromIndex(int index) {
    return index >= directionCount ? HexDirection::None : HexDirection(1 << (index < 0 ? 0 : index));
}

/// The hex across one of the six sides, whether or not it is on the map.
constexpr HexCoord adjacentHex(HexCoord hex, HexDirection direction) {
    const int upperRow = hex.y - (hex.x & 1);
    switch (directionIndex(direction)) {
        case 0: return {hex.x, hex.y - 1};
        case 1: return {hex.x + 1, upperRow};
        case 2: return {hex.x + 1, upperRow + 1};
        case 3: return {hex.x, hex.y + 1};
        case 4: return {hex.x - 1, upperRow + 1};
        case 5: return {hex.x - 1, upperRow};
        default: return hex;
    }
}

constexpr HexDirection HexDirection::between(HexCoord from, HexCoord to) {
    if (to.x == from.x) return to.y == from.y - 1 ? Up : to.y == from.y + 1 ? Down : None;
    if (from.x % 2 < 0) return None;

    const int upperRow = from.y - from.x % 2;
    if (to.x == from.x + 1) return to.y == upperRow ? UpRight : to.y == upperRow + 1 ? DownRight : None;
    if (to.x == from.x - 1) return to.y == upperRow ? UpLeft : to.y == upperRow + 1 ? DownLeft : None;
    return None;
}

/// "Up", "Up Right" and so on; "No" for anything but the six.
HeapString directionName(HexDirection direction);

/// Which of two directions is reached first when `start` turns clockwise toward the one and counter-clockwise toward
/// the other; a tie goes to the first. The result is `start` when any of the three is `None`.
HexDirection nearerDirection(HexDirection a, HexDirection b, HexDirection start);

/// A set of the sides of one hex. Iterates clockwise from Up.
class DirectionSet {
public:
    class Iterator {
    public:
        using value_type = HexDirection;
        using difference_type = int;

        constexpr Iterator() = default;
        constexpr explicit Iterator(unsigned bits) : remaining(bits) {}
        constexpr HexDirection operator*() const { return HexDirection(1 << std::countr_zero(remaining)); }
        constexpr Iterator& operator++() {
            remaining &= remaining - 1;
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        unsigned remaining = 0;
    };

    constexpr DirectionSet() = default;
    /// `None` gives the empty set.
    constexpr DirectionSet(HexDirection direction) : mask(static_cast<std::uint8_t>(direction.value() & allBits)) {}
    constexpr DirectionSet(std::initializer_list<HexDirection> directions) {
        for (HexDirection direction : directions) add(direction);
    }

    static constexpr DirectionSet fromBits(int bits) { return HexDirection(bits); }
    static constexpr DirectionSet all() { return fromBits(allBits); }
    /// 0 to 63.
    constexpr int bits() const { return mask; }

    constexpr bool isEmpty() const { return mask == 0; }
    constexpr int count() const { return std::popcount(mask); }
    constexpr bool has(HexDirection direction) const { return hasAny(direction); }
    constexpr bool hasAny(DirectionSet other) const { return (mask & other.mask) != 0; }
    constexpr DirectionSet without(DirectionSet other) const { return fromBits(mask & ~other.mask); }

    constexpr void add(DirectionSet other) { mask |= other.mask; }
    constexpr void remove(DirectionSet other) { *this = without(other); }
    constexpr void set(DirectionSet other, bool on) { on ? add(other) : remove(other); }
    constexpr void clear() { mask = 0; }

    friend constexpr DirectionSet operator|(DirectionSet a, DirectionSet b) { return fromBits(a.mask | b.mask); }
    friend constexpr DirectionSet operator&(DirectionSet a, DirectionSet b) { return fromBits(a.mask & b.mask); }
    bool operator==(const DirectionSet&) const = default;

    constexpr Iterator begin() const { return Iterator(mask); }
    constexpr Iterator end() const { return {}; }

    void read(std::istream& in) {
        if (int number = 0; in >> number) *this = fromBits(number);
    }
    void write(std::ostream& out) const { out << bits(); }

private:
    static constexpr int allBits = 63;
    std::uint8_t mask = 0;
};

}  // namespace dunmarch

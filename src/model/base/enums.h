#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace dunmarch {

template <class Enum>
concept Enumeration = std::is_enum_v<Enum>;

/// The number that stands for the value in files, messages and tables.
template <Enumeration Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}

/// True when the value is one of the first `count` of its enumeration.
template <Enumeration Enum>
constexpr bool isBelow(Enum value, int count) {
    return toInt(value) >= 0 && toInt(value) < count;
}

/// The values 0 to Count - 1 of an enumeration, to loop over.
template <Enumeration Enum, int Count>
constexpr std::array<Enum, Count> enumValues() {
    std::array<Enum, Count> values{};
    for (int i = 0; i < Count; ++i) values[i] = static_cast<Enum>(i);
    return values;
}

/// An array with one element for each value of an enumeration.
template <Enumeration Enum, class T, int Count>
struct EnumArray {
    std::array<T, Count> elements{};

    static constexpr EnumArray filledWith(const T& value) {
        EnumArray result;
        result.elements.fill(value);
        return result;
    }

    constexpr T& operator[](Enum key) { return elements[static_cast<std::size_t>(key)]; }
    constexpr const T& operator[](Enum key) const { return elements[static_cast<std::size_t>(key)]; }

    constexpr auto begin() { return elements.begin(); }
    constexpr auto end() { return elements.end(); }
    constexpr auto begin() const { return elements.begin(); }
    constexpr auto end() const { return elements.end(); }

    bool operator==(const EnumArray&) const = default;
};

/// `isAnyOf(terrain, Terrain::Marsh, Terrain::Swamp)`
template <class T, class... Candidates>
constexpr bool isAnyOf(const T& value, const Candidates&... candidates) {
    return ((value == candidates) || ...);
}

}  // namespace dunmarch

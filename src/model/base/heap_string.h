#pragma once

#include <concepts>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace dunmarch {

/// What can be joined to a `HeapString`: any text, a character, or a whole number (in decimal).
template <class T>
concept TextPiece = std::convertible_to<const T&, std::string_view> ||(std::integral<T> && !std::same_as<T, bool>);

/// The text of every name, message and report: a `std::string` that also joins numbers and reads the data files' lines.
///
///     HeapString line = "Lost " + unit.name + " at turn " + clock.turn + '\n';
class HeapString : public std::string {
public:
    /// The longest line or word that is taken from a file.
    static constexpr std::size_t maxReadLength = 1023;

    HeapString() = default;
    HeapString(const char* text) : std::string(text != nullptr ? text : "") {}
    HeapString(std::string text) : std::string(std::move(text)) {}
    HeapString(std::string_view text) : std::string(text) {}

    template <TextPiece Piece>
    HeapString& operator+=(const Piece& piece) {
        if constexpr (std::same_as<Piece, char>) {
            push_back(piece);
        } else if constexpr (std::integral<Piece>) {
            append(std::to_string(piece));
        } else if constexpr (std::is_pointer_v<Piece>) {
            if (piece != nullptr) append(piece);
        } else {
            append(std::string_view(piece));
        }
        return *this;
    }

    bool contains(std::string_view part) const { return find(part) != npos; }
    void replaceAll(char from, char to);

    /// Takes the rest of the line and its end (LF or CR LF). What exceeds `maxReadLength` is dropped.
    std::istream& readLine(std::istream& in);
    /// Takes the next word; the text becomes empty when there is none.
    std::istream& readWord(std::istream& in);

    /// Keeps test frameworks from showing the text as a list of characters.
    friend void PrintTo(const HeapString& text, std::ostream* out) { *out << '"' << text << '"'; }
};

template <class A, class B>
requires(std::same_as<std::remove_cvref_t<A>, HeapString> || std::same_as<std::remove_cvref_t<B>, HeapString>) &&
    TextPiece<std::remove_cvref_t<A>>&& TextPiece<std::remove_cvref_t<B>> HeapString operator+(A&& first, B&& second) {
    HeapString text;
    if constexpr (std::same_as<A, HeapString>) {
        text = std::forward<A>(first);
    } else {
        text += first;
    }
    text += second;
    return text;
}

/// `joinText("Turn ", turn, " of ", lastTurn)`
template <TextPiece... Pieces>
HeapString joinText(const Pieces&... pieces) {
    HeapString text;
    (text += ... += pieces);
    return text;
}

}  // namespace dunmarch

template <>
struct std::hash<dunmarch::HeapString> : std::hash<std::string> {};

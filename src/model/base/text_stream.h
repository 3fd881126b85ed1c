#pragma once

#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>

#include "model/base/flags.h"

// The text form that data files and messages share: decimal numbers between blanks. `<<` and `>>` work for our
// enumerations, for `Flags`, and for every record that has `write(out)` or `read(in)`.

namespace dunmarch {

template <class Enum>
concept ScopedEnumeration = Enumeration<Enum> && !std::is_convertible_v<Enum, int>;

template <ScopedEnumeration Enum>
std::ostream& operator<<(std::ostream& out, Enum value) {
    return out << +static_cast<std::underlying_type_t<Enum>>(value);
}

/// The value is not checked: do that before it indexes a table.
template <ScopedEnumeration Enum>
std::istream& operator>>(std::istream& in, Enum& value) {
    if (int number = 0; in >> number) value = static_cast<Enum>(number);
    return in;
}

template <class Enum>
std::ostream& operator<<(std::ostream& out, Flags<Enum> flags) {
    return out << flags.bits();
}

template <class Enum>
std::istream& operator>>(std::istream& in, Flags<Enum>& flags) {
    if (std::uint32_t bits = 0; in >> bits) flags = Flags<Enum>::fromBits(bits);
    return in;
}

template <class Record>
requires requires(const Record& record, std::ostream& out) {
    record.write(out);
}
std::ostream& operator<<(std::ostream& out, const Record& record) {
    record.write(out);
    return out;
}

template <class Record>
requires requires(Record& record, std::istream& in) {
    record.read(in);
}
std::istream& operator>>(std::istream& in, Record& record) {
    record.read(in);
    return in;
}

/// Unlike a bare `>>`, leaves the field as it is when the text does not parse.
template <class Field>
bool readField(std::istream& in, Field& field) {
    Field value = field;
    if (in >> value) field = value;
    return !in.fail();
}

/// Any number but 0 is true.
inline bool readField(std::istream& in, bool& field) {
    if (int number = 0; in >> number) field = number != 0;
    return !in.fail();
}

template <class Element, std::size_t Count>
bool readField(std::istream& in, std::array<Element, Count>& fields) {
    for (Element& field : fields) readField(in, field);
    return !in.fail();
}

/// Reads the fields in order and stops at the first that fails; false when one did.
template <class... Fields>
bool readFields(std::istream& in, Fields&... fields) {
    return (readField(in, fields) && ...);
}

template <class Field>
void writeField(std::ostream& out, const Field& field) {
    out << field;
}

template <class Element, std::size_t Count>
void writeField(std::ostream& out, const std::array<Element, Count>& fields) {
    for (std::size_t i = 0; i < Count; ++i) out << (i == 0 ? "" : " ") << fields[i];
}

/// Writes the fields with one blank between them, and nothing before or after.
template <class First, class... Rest>
std::ostream& writeFields(std::ostream& out, const First& first, const Rest&... rest) {
    writeField(out, first);
    ((out << ' ', writeField(out, rest)), ...);
    return out;
}

/// Discards everything up to and including the next newline.
inline std::istream& skipLine(std::istream& in) {
    return in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

/// Discards the blank between a number and the name that follows it. A line that ends here is left for `readLine`.
inline std::istream& skipSeparator(std::istream& in) {
    if (in.good() && in.peek() != '\n') in.ignore();
    return in;
}

/// Skips white space; true when nothing else is left. Tells a clean end of the text from an item that does not parse.
inline bool atEndOfText(std::istream& in) {
    return !in.fail() && (in.eof() || (in >> std::ws).eof());
}

}  // namespace dunmarch

/*
 * Turns a printf-like pattern and a list of typed arguments into text. `formatArguments` copies
 * the plain text before each '%', lets `takeConversion` cut the conversion off the front of the
 * remaining pattern, and passes it with the next argument to `convert`. The argument's own type
 * decides how it prints; the letter matters only for 'c' and 'f', and for "%%", which uses up no
 * argument.
 */
#include "model/base/format_text.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

namespace dunmarch {
namespace {

/// What stands between a '%' and the end of its conversion.
struct Conversion {
    std::string_view flags;
    int width = 0;
    std::optional<int> precision;
    char letter = '%';

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

std::string_view takeAnyOf(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

int takeNumber(std::string_view& text) {
    int number = 0;
    for (char digit : takeAnyOf(text, "0123456789")) number = number * 10 + (digit - '0');
    return number;
}

Conversion takeConversion(std::string_view& text) {
    Conversion conversion;
    conversion.flags = takeAnyOf(text, "-+0");
    conversion.width = takeNumber(text);
    // A point without digits gives precision 0, while no point leaves it empty: then text is not
    // cut and a real number gets 6.
    if (!takeAnyOf(text, ".").empty()) conversion.precision = takeNumber(text);
    takeAnyOf(text, "l");
    // A pattern that ends inside a conversion keeps the letter '%', so "100%" prints its last
    // sign.
    if (!text.empty()) {
        conversion.letter = text.front();
        text.remove_prefix(1);
    }
    return conversion;
}

HeapString convert(const Conversion& conversion, const FormatArgument& argument) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    // The width holds only for the next output, so each branch below must write its value in one
    // piece.
    out << std::setw(conversion.width) << std::setprecision(conversion.precision.value_or(6));
    if (conversion.has('+')) out << std::showpos;
    if (conversion.has('-')) {
        out << std::left;
    } else if (conversion.has('0')) {
        // Zeros go between sign and digits: -5 with "%04d" gives "-005". A '-' flag overrides
        // this.
        out << std::internal << std::setfill('0');
    }
    if (conversion.letter == 'f') out << std::fixed;

    if (const auto* text = std::get_if<std::string_view>(&argument.value)) {
        out << (conversion.precision ? text->substr(0, *conversion.precision) : *text);
    } else if (const auto* real = std::get_if<double>(&argument.value)) {
        out << *real;
    } else if (const long long number = std::get<long long>(argument.value); conversion.letter == 'c') {
        out << static_cast<char>(number);
    } else if (conversion.letter == 'f') {
        // A whole number needs the conversion to show decimals: 3 with "%.1f" gives "3.0".
        out << static_cast<double>(number);
    } else {
        out << number;
    }
    return out.str();
}

}  // namespace

HeapString formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    HeapString text;
    const auto* argument = arguments.begin();
    for (auto percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        text += format.substr(0, percent);
        format.remove_prefix(percent + 1);
        const Conversion conversion = takeConversion(format);
        if (conversion.letter == '%') {
            // When the arguments run out, a conversion adds nothing; surplus arguments are
            // ignored.
            text += '%';
        } else if (argument != arguments.end()) {
            text += convert(conversion, *argument++);
        }
    }
    text += format;
    return text;
}

}  // namespace dunmarch

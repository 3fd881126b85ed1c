#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <variant>

#include "model/base/heap_string.h"

namespace dunmarch {

/// One value for `formatText`: a whole number or character, a real number, or any text.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

HeapString formatArguments(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Like `printf` with %d, %s, %c, %f, %g and %%, the flags '-', '+' and '0', a width and a precision; but %s takes any
/// string, a wrong type does no harm, and the decimal point is '.' in every locale.
///
///     formatText("%s lost %d men (%.1f%%)\n", unit.name, men, share)
template <class... Arguments>
HeapString formatText(std::string_view format, const Arguments&... arguments) {
    return formatArguments(format, {FormatArgument(arguments)...});
}

}  // namespace dunmarch

#pragma once

#include <functional>
#include <ostream>
#include <string_view>

namespace dunmarch {

enum class WriteResult { Written, OpenFailed, WriteFailed, CloseFailed };

/// Writes a file beside `path` and renames it, so that any failure leaves the former file whole. `write` returns false
/// when it failed.
WriteResult writeFileSafely(std::string_view path, const std::function<bool(std::ostream&)>& write);

}  // namespace dunmarch

#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

namespace dunmarch {

/// Finds an existing regular file. A relative name starts at the working directory; both '\' and '/' separate folders;
/// a part of the name that does not exist as written may match in another case.
std::optional<std::filesystem::path> findDataFile(std::string_view name);

/// The name is neither absolute nor has a ".." in it.
bool staysInGameFolder(std::string_view name);

/// Opens the file that `findDataFile` finds. The stream has failed when there is none.
std::ifstream openDataFile(std::string_view name);

}  // namespace dunmarch

#include "model/base/data_file.h"

#include <algorithm>
#include <string>

namespace dunmarch {
namespace {

namespace fs = std::filesystem;

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::optional<fs::path> findInFolder(const fs::path& folder, const fs::path& name) {
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;

    // Of several matches the least is taken, so that the result does not depend on the folder's order.
    std::optional<fs::path> match;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error); entry != fs::directory_iterator();
         entry.increment(error)) {
        const fs::path candidate = entry->path().filename();
        if (sameIgnoringCase(candidate.string(), name.string()) && (!match || candidate < *match)) match = candidate;
    }
    if (!match) return std::nullopt;
    return folder / *match;
}

fs::path portablePath(std::string_view name) {
    std::string portableName(name);
    std::ranges::replace(portableName, '\\', '/');
    return portableName;
}

}  // namespace

bool staysInGameFolder(std::string_view name) {
    const fs::path path = portablePath(name);
    // The system would end the name at a zero byte, and so could see a ".." that is not seen here.
    return !path.is_absolute() && std::ranges::count(path, "..") == 0 && name.find('\0') == std::string_view::npos;
}

std::optional<fs::path> findDataFile(std::string_view name) {
    std::optional<fs::path> found = fs::path();
    for (const fs::path& part : portablePath(name)) {
        found = findInFolder(*found, part);
        if (!found) return std::nullopt;
    }

    // A device or a pipe could be read for ever.
    std::error_code error;
    return fs::is_regular_file(*found, error) ? found : std::nullopt;
}

std::ifstream openDataFile(std::string_view name) {
    std::ifstream file;
    if (const auto path = findDataFile(name)) {
        file.open(*path, std::ios::binary);
    } else {
        file.setstate(std::ios::failbit);
    }
    return file;
}

}  // namespace dunmarch

#pragma once

#include <string_view>

#include "model/base/heap_string.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch {

/// The name of a file in a folder; an empty folder is the working directory.
HeapString joinPath(std::string_view folder, std::string_view name);

/// How many numbered variants of each sound there are. They are numbered from 0, and the first gap ends them.
struct SoundFileSet {
    SoundFileSet(std::string_view soundFolder, std::string_view backgroundFolder);

    EnumArray<UnitType, int, unitTypeCount> weaponCounts;
    int assaultCount;
    int mineCount;
    int backgroundCount;
};

}  // namespace dunmarch

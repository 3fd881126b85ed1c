/*
 * Counts the numbered sound files by looking for one name after another until one is missing.
 */
#include "shell/frame/sound_file_set.h"

#include "model/base/data_file.h"

namespace dunmarch {
namespace {

int countVariants(std::string_view folder, std::string_view stem) {
    // The count is also the next number to try: with Mine0.wav and Mine1.wav present, the search
    // for Mine2.wav fails and gives 2.
    int count = 0;
    while (findDataFile(joinPath(folder, joinText(stem, count, ".wav")))) ++count;
    return count;
}

}  // namespace

HeapString joinPath(std::string_view folder, std::string_view name) {
    // An empty folder gets no separator, which would make the path start at the root.
    const bool needsSeparator = !folder.empty() && !isAnyOf(folder.back(), '/', '\\');
    return joinText(folder, needsSeparator ? "/" : "", name);
}

SoundFileSet::SoundFileSet(std::string_view soundFolder, std::string_view backgroundFolder)
    : assaultCount(countVariants(soundFolder, "Assault")),
      mineCount(countVariants(soundFolder, "Mine")),
      backgroundCount(countVariants(backgroundFolder, "Backg")) {
    for (const UnitType type : allUnitTypes) {
        weaponCounts[type] = countVariants(soundFolder, joinText(toInt(type), "Weapon"));
    }
}

}  // namespace dunmarch

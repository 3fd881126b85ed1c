/*
 * Checks the text helpers at their edges: joining, reading lines and fields, formatting, and
 * finding files by name.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "model/base/data_file.h"
#include "model/base/format_text.h"
#include "model/base/text_stream.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

TEST(HeapString, JoinsTextsCharactersAndNumbers) {
    const HeapString name = "1st";
    const char* nothing = nullptr;
    // A null text adds nothing to the result.
    EXPECT_EQ("Lost " + name + ' ' + -12 + nothing + std::string("!"), "Lost 1st -12!");
    EXPECT_EQ(HeapString(nothing), "");
}

TEST(HeapString, ReadsLinesOfEitherEndingAndDropsTheRestOfALongOne) {
    std::istringstream in("one\r\n\n" + std::string(1500, 'x') + "\nlast");
    // The 477 characters beyond 1023 are skipped with their line; otherwise the next read would
    // return them.
    for (const std::string& expected : std::vector<std::string>{"one", "", std::string(1023, 'x'), "last"}) {
        HeapString line = "stale";
        EXPECT_TRUE(line.readLine(in));
        EXPECT_EQ(line, expected);
    }
    HeapString line = "stale";
    EXPECT_FALSE(line.readLine(in));
    EXPECT_EQ(line, "");
}

TEST(FormatText, FollowsPrintf) {
    // A %s inside an argument is not expanded again. 12.25 exactly would be a tie that can print
    // as 12.2, so the value lies just above it.
    EXPECT_EQ(formatText("%s lost %d men (%.1f%%)", HeapString("%s"), 7, 12.25001), "%s lost 7 men (12.3%)");
    EXPECT_EQ(formatText("[%4d|%-4d|%03d|%+d|%c|%5s|%g]", 1, 2, -3, 4, 'k', "ab", 1.5),
              "[   1|2   |-03|+4|k|   ab|1.5]");
}

TEST(TextStream, AFieldThatDoesNotParseKeepsItsValue) {
    for (const char* text : {"5 x 9", "5 99999999999 9", "5"}) {
        // Reading stops at the first failure, so the 9 is not taken either. The number too large
        // for an int leaves 2 in place.
        std::istringstream in(text);
        std::array values{1, 2, 3};
        EXPECT_FALSE(readFields(in, values));
        EXPECT_EQ(values, (std::array{5, 2, 3})) << text;
    }
}

TEST(DataFile, IsFoundWithEitherSeparatorAndInAnotherCase) {
    const ScratchFolder folder;
    folder.write("Maps/North.map", "upper");
    folder.write("Maps/north.map", "lower");

    // A name in the exact case wins. Where both files fit equally, the result is North.map, the
    // first in byte order.
    EXPECT_EQ(findDataFile("maps\\north.map"), "Maps/north.map");
    EXPECT_EQ(findDataFile("MAPS/NORTH.MAP"), "Maps/North.map");
    EXPECT_TRUE(openDataFile((folder.path() / "maps/North.map").string()));
    // Refused are an empty name, a folder, a missing file, a path that runs through a file, and a
    // device whose data never ends.
    for (const char* name : {"", "Maps", "Maps/south.map", "Maps/north.map/x", "/dev/zero"}) {
        EXPECT_FALSE(openDataFile(name)) << name;
    }
}

}  // namespace
}  // namespace dunmarch

/*
 * Tests the functions that turn a report's raw text into what a reader sees: picking one of two
 * wordings, dropping detail lines, splitting into lines and finding a hex in a line.
 */
#include "shell/frame/report_text.h"

#include <gmock/gmock.h>

namespace dunmarch {
namespace {

// In <a|b> the first reader gets a and the second b, and either may be empty. A bracket that is
// never closed stays as plain text.
TEST(ReportText, EachReaderGetsHisOwnAlternatives) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    };
    for (const Case& c : {Case{"a<b|c>d", "abd", "acd"},
                          {"<|x> and <y|>", " and y", "x and "},
                          {"1 < 2", "1 < 2", "1 < 2"},
                          {"<a|b> <c|d", "a <c|d", "b <c|d"}}) {
        EXPECT_EQ(resolveAlternatives(c.text, Alternative::First), c.first);
        EXPECT_EQ(resolveAlternatives(c.text, Alternative::Second), c.second);
    }
}

// A line that begins with ! is a detail; when shown it loses the mark. The last line break goes,
// and 10241 characters are cut to 10240.
TEST(ReportText, ABoxDropsDetailsOnlyWhenAskedAndKeepsToItsLength) {
    EXPECT_EQ(reportBoxText("Hit\n!Range 2\nEnd\n", ReportDetails::Shown), "Hit\nRange 2\nEnd");
    EXPECT_EQ(reportBoxText("Hit\n!Range 2\nEnd\n", ReportDetails::Dropped), "Hit\nEnd");
    EXPECT_EQ(reportBoxText(std::string(10241, 'x'), ReportDetails::Shown).size(), 10240U);
}

// The line of 2000 characters is cut to 1024, and reading goes on with the next line.
TEST(ReportText, AnOverlongLineDoesNotEndTheList) {
    EXPECT_THAT(reportLines(std::string(2000, 'x') + "\nlast"), testing::ElementsAre(testing::SizeIs(1024), "last"));
}

// A missing bracket, a letter or a number too large for a coordinate gives no hex.
TEST(ReportText, ALineNamesAHexOnlyInFull) {
    EXPECT_EQ(hexNamedIn("    1st, Rifles at (3, 14)"), (HexCoord{3, 14}));
    for (const char* line : {"1st Rifles", " at (3", " at (x, 4)", " at (99999999999, 1)"})
        EXPECT_FALSE(hexNamedIn(line));
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks the text that the information dialogs show: the parameter report, the unit list box and
 * the lists of objectives and supply sources. The report is tested twice, as the string that
 * parameterReport returns and as the dialog displays it; those tests call applyStartupSettings
 * before they build their ParameterData. The dialogs are built without a parent and never run, and
 * their contents are read from child widgets found by name. Tabs and line ends are compared
 * exactly, since they are part of the layout.
 */
#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <algorithm>

#include "ai/game_state.h"
#include "game/info/counter_list_dialog.h"
#include "game/info/parameter_data_dialog.h"
#include "game/info/place_list_dialog.h"
#include "model/base/startup_settings.h"
#include "platform/controls.h"
#include "support/battle_builder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

// Collects the rows as plain strings, so that a failed comparison prints the whole list.
std::vector<std::string> linesOf(const QListWidget& list) {
    std::vector<std::string> lines;
    lines.reserve(list.count());
    for (int row = 0; row < list.count(); ++row) lines.push_back(toBytes(list.item(row)->text()));
    return lines;
}

/// Each line end is a carriage return and a line feed, and nothing else is.
testing::AssertionResult endsLinesWithCrLf(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool crLf = text.substr(at, 2) == "\r\n";
        // Steps over the line feed of a good pair, which would otherwise be taken for a lone one
        // in the next round. In "a\r\nb\n" the pair at 1 is skipped and the failure is reported at
        // 4. A carriage return at the very end has no partner and fails too.
        if (crLf) ++at;
        if (!crLf && (text[at] == '\r' || text[at] == '\n')) {
            return testing::AssertionFailure() << "a lone line end at " << at << " after: " << text.substr(0, at);
        }
    }
    return testing::AssertionSuccess();
}

TEST(ParameterReport, EveryLineEndsInCrLfAndTheHoursFollowTheTwilightTurns) {
    applyStartupSettings();
    const std::pair<bool, std::string_view> cases[] = {
        {true,
         "Time Parameters:\r\n    Dawn: 4:00\t    Dusk: 18:00\r\n    Day turn: 2 hours\t    Night turn: 4 hours\r\n"
         "    Has Dawn and Dusk Turns: Yes\r\n\r\nStacking Limits:\r\n    Road: 400 men\t    Maximum: 1600 men\r\n\r\n"
         "Miscellaneous:\r\n"},
        {false,
         "Time Parameters:\r\n    Day: 4:00\t    Night: 18:00\r\n    Day turn: 2 hours\t    Night turn: 4 hours\r\n"
         "    Has Dawn and Dusk Turns: No\r\n\r\nStacking Limits:\r\n"},
    };
    // The flag changes the labels of the hours as well as the Yes or No line. The openings are
    // compared as prefixes; of the rest, the test looks at the line ends and the last line, where
    // a range effect of 7 is printed as 1/7.
    for (const auto& [twilight, opening] : cases) {
        ParameterData data;
        data.hasDawnDuskTurns = twilight;
        data.rangeEffect = 7;
        const std::string report(parameterReport(data));
        EXPECT_TRUE(report.starts_with(opening)) << report.substr(0, opening.size());
        EXPECT_TRUE(endsLinesWithCrLf(report));
        EXPECT_TRUE(report.ends_with("\t    Range Effect: 1/7\r\n"));
    }
}

TEST(ParameterReport, TablesStandFourToALineAndTheSamLineOnlyWhenASideHasSams) {
    applyStartupSettings();
    ParameterData data;
    const std::string plain(parameterReport(data));
    EXPECT_EQ(plain.find("SAM Intercept"), std::string::npos);

    const std::string_view firstCosts = "Movement Cost: Foot\r\n    Clear: ";
    const std::size_t costs = plain.find(firstCosts);
    ASSERT_NE(costs, std::string::npos);
    // The block ends before the empty line that precedes the next cost table, so its last line has
    // no line feed: twelve lines hold eleven.
    const std::size_t blockEnd = plain.find("\r\n\r\nMovement Cost: ", costs);
    const std::string_view block = std::string_view(plain).substr(costs, blockEnd - costs);
    // The heading, five lines of terrain, an empty line and five lines of hexsides.
    EXPECT_EQ(std::ranges::count(block, '\n'), 11) << block;
    // A full line of four entries has three tabs between them. Five full lines of terrain make 15,
    // and 12 tabs fit four full lines of hexsides and a fifth with a single entry.
    EXPECT_EQ(std::ranges::count(block, '\t'), 15 + 12) << block;

    // One side with a value is enough to bring in the line, and the other side is then printed
    // with 0%.
    data.samIntercept = {0, 15};
    EXPECT_NE(std::string(parameterReport(data)).find("    Israeli SAM Intercept: 0%\t    Arab SAM Intercept: 15%\r\n"),
              std::string::npos);
}

TEST(ParameterDataDialog, ShowsEachLineOfTheReportOnce) {
    applyStartupSettings();
    const ParameterData data;
    ParameterDataDialog dialog(nullptr, data);
    const auto& text = child<QPlainTextEdit>(dialog, "report");
    const std::string report(parameterReport(data));
    // The report ends with a line feed, which leaves one empty block after it; hence the added
    // one. If the two characters of a line end each began a block, the count would be far too
    // high.
    EXPECT_EQ(text.blockCount(), std::ranges::count(report, '\n') + 1);
    EXPECT_FALSE(text.toPlainText().contains('\r'));
}

TEST(CounterListBox, RowMinusOneNamesTheLastUnit) {
    auto battle = BattleBuilder{}.unit({2, 2}, infantry().name("First")).unit({2, 2}, infantry().name("Last")).build();
    CounterListBox list;
    // In an empty list there is no last unit, so row -1 gives null. Once units are added it gives
    // the last of them, while a row past the end, here 2, still gives null.
    EXPECT_EQ(list.unitAt(-1), nullptr);
    for (const HexUnit& unit : battle.stackAt({2, 2})) list.addUnit(unit, unit.unit->name);
    ASSERT_NE(list.unitAt(-1), nullptr);
    EXPECT_EQ(list.unitAt(-1)->unit->name, "Last");
    EXPECT_EQ(list.unitAt(0)->unit->name, "First");
    EXPECT_EQ(list.unitAt(2), nullptr);
}

TEST(PlaceLists, KeepTheirTabs) {
    auto battle = BattleBuilder{}.objective({3, 4}, 10, 0).objective({10, 5}, -251, 1).build<GameState>();
    battle.supplyGrid[{5, 6}] = {.side = 0, .value = 7};
    const std::string owner = nationalityName(battle.objectives[{3, 4}].nationality);
    const std::string exitOwner = nationalityName(battle.objectives[{10, 5}].nationality);
    // A name of eight characters is followed by two tabs, a name of nine by one. The list of
    // sources differs: there a single tab follows even the short "Israeli".
    const auto tabsAfter = [](const std::string& name) { return name.size() < 9 ? "\t\t" : "\t"; };

    const ObjectiveDialog objectives(nullptr, battle);
    EXPECT_THAT(linesOf(child<ListBox>(objectives, "places")),
                testing::ElementsAre(owner + tabsAfter(owner) + "(   3,    4) \tvalue =  10",
                                     exitOwner + tabsAfter(exitOwner) + "(  10,    5) \tvalue =   2 X"));
    const SourceDialog sources(nullptr, battle);
    EXPECT_THAT(linesOf(child<ListBox>(sources, "places")),
                testing::ElementsAre("Israeli\t(   5,    6) \tvalue =   7"));

    // The exit of a side under fog of war does not tell its points.
    battle.setFogOfWar(1, true);
    const ObjectiveDialog hidden(nullptr, battle);
    EXPECT_EQ(linesOf(child<ListBox>(hidden, "places")).at(1),
              exitOwner + tabsAfter(exitOwner) + "(  10,    5) \tvalue = ?? X");
}

}  // namespace
}  // namespace dunmarch

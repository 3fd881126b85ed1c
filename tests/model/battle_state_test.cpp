/*
 * Feeds battle texts and single hex records to a ParameterLayer and compares what it writes back
 * with what was given. The fixture first puts a small scenario in a scratch folder, because
 * reading a state also loads the map, order of battle and parameter files that the text names. A
 * full text replaces the battle before it. A hex record read on its own can leave a unit in two
 * hexes, which writeState refuses until gatherUnitsInto settles it; receiveHexState settles it
 * while reading.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "support/battle_builder.h"
#include "support/data_file_text.h"
#include "support/scratch_folder.h"
#include "support/text_edit.h"

namespace dunmarch {
namespace {

using testing::HasSubstr;

const std::string header = R"(12
Every Record
1973 10 6 14 1 2 3 12
-100 -50 50 100
1 65 80 70 1 2 3 4 5 6
2 5 4 -1
15
1 4 2
1 2 3 4 5 6
7 8 9 10 11 12
13 14 15 16 17 18
19 20 21 22 23 24
test.map
test.oob
test.pdt
)";

// Ids: 1 and 2 are corps-level formations with the HQs 3 and 4; 5 to 7 are infantry of the first.
const std::string records = R"(1 2 3 5 1 2 900 10 3 16809984 6 -1
1 2 3 3 4 64 100 0 0 2147483648
2 1973 10 7 6 50 1 2 3 0 4 1
    7 1 1 500 0 0 0
3 1973 10 7 8 -40 1
4 1 0 0 4 5 5 1
    7 1 1 400 0 0 0
5 1 1 300
6 4 4 -25 Egyptian
7 2 3 0 1
7 2 3 1 2
8 7 1 1 10 0 0 0
9 7 1 1 0 0 0 0
10 2 3 258
11 7 1 1 12 0 0 64
12 0 0 1 75
13 2 3 9
14 2 6 7 1973 10 8 0 1
15 7 1 2
16 1973 10 9 0 30 1 0 -10
17 1973 10 9 6 80 2
18 1 -1 -1
18 2 3 3
19 2 3 6
20 5 5 0 4
21 2 3 450
22 2 3 4 8 8 50 0 0 0
23 1 6 6 4 2 5
24 7 7
25 2 3 0 11
25 2 3 1 12
26 2 3 2
27 North or south?
1 1973 10 7 0
2
North
1
1973 10 7 4 100 0 0 0 9 0 1
    7 1 1 500 0 0 0
Stay
0
0
)";

// A record opens with its kind, and a kind of 0 ends the list. Flags are the last of a unit's
// seven values; if they hold 16777216, as 16809984 = 16777216 + 32768 does, the ids combined with
// the unit follow, up to a -1. Record 15 moves unit 7 from formation 1 to 2. Record 27 nests:
// North has one arrival and Stay none, so of the last two zeros the first belongs to Stay.
const std::string everyRecord = header + records;

class BattleState : public testing::Test {
protected:
    BattleState() {
        BattleBuilder builder;
        // Ids follow the order of these calls: formations 1 and 2, headquarters 3 and 4, infantry
        // 5 to 7. The record texts name units by these numbers, so a further call belongs at the
        // end.
        builder.organization("First", Echelon::Division, 0).organization("Second", Echelon::Division, 0);
        builder.offMapUnit(headquarters().in("First")).offMapUnit(headquarters().in("Second"));
        for (int i = 0; i < 3; ++i) builder.offMapUnit(infantry().in("First"));
        builder.writeScenario(folder.path());
    }

    // With upgrade the battle takes on the latest version, so a text of version 6 leaves 12;
    // without it a text of version 1 leaves 1.
    bool read(const std::string& text, bool upgrade = true) {
        std::istringstream in(text);
        return battle.readState(in, upgrade);
    }
    std::string written() const {
        std::ostringstream out;
        EXPECT_TRUE(battle.writeState(out));
        return out.str();
    }
    std::string hexState(HexCoord hex) const {
        std::ostringstream out;
        battle.writeHexState(out, hex);
        return out.str();
    }
    bool readHexState(const std::string& text, HexCoord hex, bool takeSpotting = true) {
        std::istringstream in(text);
        return !battle.readHexState(in, hex, takeSpotting).fail();
    }

    ScratchFolder folder;
    ParameterLayer battle;
};

TEST_F(BattleState, EveryKindOfRecordIsWrittenAsItWasRead) {
    for (const std::string& text : {everyRecord, withCrLf(everyRecord)}) {
        ASSERT_TRUE(read(text));
        EXPECT_EQ(written(), everyRecord);
    }
    EXPECT_EQ(battle.statusCaption(), "14:00 6 October 1973 Arab Offensive Fire Phase, Turn 3 of 12, Mud Conditions");
    EXPECT_EQ(battle.visibility, 4);
    EXPECT_EQ(battle.chemicalAmmo, (PerSide<int>{3, 4}));
    // The second and fourth loss rows hold the points of the two sides, and Guns is the second
    // column, hence 8 and 20.
    EXPECT_EQ(battle.lossTallies.lossPoints[StrengthCategory::Guns], (PerSide<int>{8, 20}));
    // Unit 5 stands there combined with unit 6, so the full strengths of two infantry units, 500
    // each, add up.
    EXPECT_EQ(battle.topUnitAt({2, 3})->fullStrength(), 1000);
    EXPECT_EQ(battle.orderOfBattle.findById(7)->parent->name, "Second");
    EXPECT_EQ(battle.parameters, testParameters());

    ASSERT_TRUE(read(header));
    EXPECT_EQ(written(), header + "0\n") << "nothing is left of the battle before";
}

TEST_F(BattleState, TheSampleBattlesAreWrittenAsTheyWereRead) {
    for (const std::string name : {"small", "medium", "large"}) {
        folder.copySampleBattle(name);
        const std::string scenario = fileText(name + ".scn");
        std::istringstream in(scenario);
        ASSERT_TRUE(battle.readState(in, true)) << name;
        // tellg() marks where the reader stopped, so text behind the closing 0 is not compared,
        // and the added line end stands for the one left unread. A plain == keeps a mismatch from
        // printing two whole files.
        EXPECT_TRUE(written() == scenario.substr(0, in.tellg()) + '\n') << name;
        EXPECT_TRUE(oobFileText(battle.orderOfBattle) == fileText(name + ".oob")) << name;
    }
}

TEST_F(BattleState, AnOldTextKeepsItsVersionButIsWrittenAsTheLatest) {
    // Version 1 has five loss columns instead of six and four values where the latest has ten; the
    // gaps are filled with 0. The | in the title becomes a space, and record 16, which had no
    // date, gets 1939 1 1 12.
    const std::string version1 =
        "1\nOld|War\n1941 6 22 4 0 0 1 9\n0 0 0 0\n0 0 80 70\n2 5 4 0\n0\n0 0 0\n"
        "1 2 3 4 5\n0 0 0 0 0\n6 7 8 9 10\n0 0 0 0 0\ntest.map\ntest.oob\ntest.pdt\n16 30 1 0 -10\n";
    ASSERT_TRUE(read(version1, false));
    EXPECT_EQ(battle.version, 1);
    EXPECT_EQ(written(),
              "12\nOld War\n1941 6 22 4 0 0 1 9\n0 0 0 0\n0 0 80 70 0 0 0 0 0 0\n2 5 4 0\n0\n0 0 0\n"
              "1 2 3 4 5 0\n0 0 0 0 0 0\n6 7 8 9 10 0\n0 0 0 0 0 0\ntest.map\ntest.oob\ntest.pdt\n"
              "16 1939 1 1 12 30 1 0 -10\n0\n");

    // Version 6 lacks the last two ammunition values, so 5 6 comes back as 0 0.
    ASSERT_TRUE(read(TextEdit{"12\n", "6\n"}.appliedTo(TextEdit{" 3 4 5 6\n2", " 3 4\n2"}.appliedTo(header))));
    EXPECT_EQ(battle.version, 12);
    EXPECT_THAT(written(), HasSubstr("\n1 65 80 70 1 2 3 4 0 0\n2 5 4 -1\n"));
}

TEST_F(BattleState, SomeRecordsAreCorrectedOrDropped) {
    // Each pair is the text given and what is left of it. Flags can lose a bit (273 - 16 = 257),
    // numbers are cut to limits, and arrivals without units vanish. Record 15 is dropped if an id
    // is unknown or of the wrong sort, or if the unit is not in the formation it should leave. For
    // a unit named twice the earlier record holds: if 6 already stands alone, 5 loses its partner,
    // the combined flag and the strength above its own 500.
    const std::pair<const char*, const char*> cases[] = {
        {"10 1 1 273\n", "10 1 1 257\n"},
        {"1 1 1 5 1 1 9999 0 0 32770\n9 6 1 1 0 0 0 32768\n", "1 1 1 5 1 1 500 0 0 2\n9 6 1 1 0 0 0 32768\n"},
        {"2 1973 10 7 6 50 0 0 0 0 0 0\n4 0 0 0 0 0 0 0\n", ""},
        {"15 99 1 2\n15 5 1 99\n15 5 2 1\n15 5 1 6\n15 1 1 1\n", ""},
        {"18 99 1 1\n18 1 200 5\n", ""},
        {"0\ntrailer", ""},
        {"1 1 1 5 1 1 500 2147483647 -2147483648 0\n", "1 1 1 5 1 1 500 300 -100000000 0\n"},
        {"12 0 0 1 2147483647\n21 2 3 2147483647\n", "12 0 0 1 1000\n21 2 3 100000000\n"},
        // A unit in two places, and one without strength left on the map.
        {"1 1 1 5 1 1 500 0 0 0\n1 2 2 5 1 1 500 0 0 0\n", "1 1 1 5 1 1 500 0 0 0\n"},
        {"1 1 1 5 1 1 0 0 0 0\n", ""},
        // The same with a part of a combined unit: its first place holds.
        {"1 2 3 5 1 2 900 10 3 16777216 6 -1\n1 1 1 6 1 1 500 0 0 0\n", "1 2 3 5 1 2 900 10 3 16777216 6 -1\n"},
        {"1 1 1 6 1 1 500 0 0 0\n1 2 3 5 1 2 900 10 3 16777216 6 -1\n",
         "1 1 1 6 1 1 500 0 0 0\n1 2 3 5 1 2 500 10 3 0\n"},
    };
    const std::string noLowFuel = TextEdit{"1 65 ", "1 32768 "}.appliedTo(header);
    for (const auto& [given, kept] : cases) {
        ASSERT_TRUE(read(noLowFuel + given)) << given;
        EXPECT_EQ(written(), noLowFuel + kept + "0\n");
    }
}

TEST_F(BattleState, AbsurdValuesInTheOrderOfBattleAreCutDown) {
    // After FT come strength, quality, hard attack with two ranges, then soft attack. So the first
    // 2147483647 becomes 30'000, 99 becomes A, the second 2147483647 becomes 1000 and -5 becomes
    // 0. The file has to be replaced before the read, which loads it by name.
    folder.write("test.oob",
                 "1\n9\nIsraeli B. 5 INF FT 2147483647 99 2147483647 1 0 -5 1 0 0 1 0 12 1 10 0 Giants, Rifles\n");
    ASSERT_TRUE(read(header));
    const OobUnit& unit = *battle.orderOfBattle.findUnit(5);
    EXPECT_EQ((std::array{unit.strength, unit.hardAttack, unit.softAttack}), (std::array{30'000, 1000, 0}));
    EXPECT_EQ(unit.quality, Quality::A);
}

TEST_F(BattleState, ADamagedTextIsRefused) {
    // Each edit is made alone on a text that reads well. An unknown id such as 99 in record 1
    // refuses the whole text, while the same id in record 15 merely drops that record. The last
    // edit hits the arrival nested in record 27.
    const TextEdit damages[] = {
        {"12\n", "13\n"},
        {"12\n", "0\n"},
        {"14 1 2 3", "14 2 2 3"},
        {"1 65", "-1 65"},
        {"\n1 4 2", "\n1 5 2"},
        {"\n1 4 2", "\n1 4 -1"},
        {"22 23 24", "22 x 24"},
        {"test.map", "none.map"},
        {"test.oob", "test.map"},
        {"test.pdt", "test.oob"},
        {"1 2 3 5 1", "1 12 3 5 1"},
        {"1 2 3 5 1", "1 2 3 99 1"},
        {"1 2 3 5 1", "1 2 3 1 1"},
        {" 6 -1\n1", " 2 -1\n1"},
        {"3 0 4 1\n", "3 0 10 1\n"},
        {"3 0 4 1\n", "3 0 4 2000000000\n"},
        {"4 1 0 0 4", "4 2 0 0 4"},
        {"5 1 1 300", "five 1 1 300"},
        {"5 1 1 300", "28 1 1 300"},
        {"8 7 1", "8 -1 1"},
        {"12 0 0 1 75", "12 0 0 1 full"},
        {"12 0 0 1 75", "12 0 0 7 75"},
        {"23 1 6 6", "23 1 6 60"},
        {"24 7 7", "24 -7 7"},
        {"0 9 0 1\n", "0 99 0 1\n"},
    };
    for (const TextEdit& damage : damages) EXPECT_FALSE(read(damage.appliedTo(everyRecord))) << damage.to;
}

TEST_F(BattleState, ATextCutOffAnywhereIsRefusedOrGivesABattleThatCanBeSaved) {
    for (std::size_t length = 0; length < everyRecord.size(); ++length) {
        if (!read(everyRecord.substr(0, length))) continue;
        // The records may be missing altogether, so the shortest text that reads is the header
        // without its last line end; with one character less the parameter file's name is cut.
        EXPECT_GE(length, header.size() - 1);
        EXPECT_TRUE(read(written())) << length;
    }
}

TEST_F(BattleState, ANewScenarioTakesTheChosenRulesAndForgetsOldLosses) {
    std::istringstream in(everyRecord);
    ASSERT_TRUE(battle.loadScenario(in, Rule::NightFatigue));
    EXPECT_EQ(battle.optionalRules, Rule::NightFatigue);
    EXPECT_TRUE(battle.exitedUnits.empty());
    EXPECT_TRUE(battle.eliminatedUnits.empty());
}

TEST_F(BattleState, AHexIsCopiedWholeByItsStateRecord) {
    // The line holds the number of units, the units, two spotting values and two more. In rest, 9
    // 258 6 450 comes from records 13, 10, 19 and 21, then 1 counts the entries of record 22, and
    // 11 12 2 comes from records 25 and 26.
    const std::string units = "2 5 1 2 900 10 3 16809984 6 -1 3 4 64 100 0 0 2147483648";
    const std::string rest = " 9 258 6 450 1 4 8 8 50 0 0 0 11 12 2";
    ASSERT_TRUE(read(everyRecord));
    EXPECT_EQ(hexState({0, 1}), "0 0 0 -1 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(hexState({2, 3}), units + " 1 2 -1 0" + rest);

    EXPECT_TRUE(readHexState(units + " 1 2 25 300" + rest, {0, 1}, false));
    // Spotting stays at 0 0 because it was not asked for, and 300 is kept modulo 256, as 44.
    EXPECT_EQ(hexState({0, 1}), units + " 0 0 25 44" + rest);

    EXPECT_TRUE(readHexState("0 0 0 -1 0 0 0 0 2147483647 0 0 0 0", {0, 2}));
    EXPECT_EQ(hexState({0, 2}), "0 0 0 -1 0 0 0 0 100000000 0 0 0 0");

    // A hex record carries no version, so the reader goes by that of the battle. In version 6 this
    // one ends after eight values, and what the hex holds beyond them, from 450 on, stays.
    battle.version = 6;
    EXPECT_TRUE(readHexState("0 2 0 -1 0 1 2 3", {0, 1}));
    EXPECT_EQ(hexState({0, 1}), "0 2 0 -1 0 1 2 3 450 1 4 8 8 50 0 0 0 11 12 2");
}

TEST_F(BattleState, AHexRecordFailsAtAUnitThatIsNotInTheOrderOfBattle) {
    ASSERT_TRUE(read(header));
    for (const std::string id : {"99", "1"}) {
        EXPECT_FALSE(readHexState("2 5 1 1 9 0 0 0 " + id + " 1 1 9 0 0 0 0 0 -1 0 0 0 0 0 0 0 0 0", {1, 1})) << id;
        // Units are placed one by one, so 5 stays when the second id fails. The count is still 1
        // in the second round, as a record replaces the stack.
        EXPECT_EQ(battle.stacks[(HexCoord{1, 1})].count(), 1);
    }
    EXPECT_FALSE(readHexState("2000000000", {1, 1}));
    EXPECT_FALSE(readHexState(hexState({1, 1}), {12, 1}));
}

TEST_F(BattleState, AHexRecordTakesItsUnitsFromWhereverElseTheyStand) {
    const std::string ground = " 0 0 -1 0 0 0 0 0 0 0 0 0";
    // Units apart by commas.
    const auto stack = [&](std::string units) {
        const auto count = std::ranges::count(units, ',') + 1;
        std::ranges::replace(units, ',', ' ');
        return std::to_string(count) + ' ' + units + ground;
    };
    const std::string five = "5 1 1 500 0 0 0";
    const std::string six = "6 1 1 500 0 0 0";
    const std::string fiveWithSix = "5 1 1 900 0 0 16777216 6 -1";
    const std::string sixWithFive = "6 1 1 900 0 0 16777216 5 -1";
    struct Case {
        std::string before;
        std::string received;
        std::string after;
        std::vector<HexCoord> left;
    };
    // What stood at (1, 1), what arrives at (1, 2), the battle after gathering, and the hexes that
    // gave something up. A hex is listed even if it lost just a partner: 5 combined with 6 has
    // 900, and once 6 arrives elsewhere 5 stays with its own 500 and flags 0.
    const Case cases[] = {
        {stack(five), stack(six), "at (1, 1): 5 1 1 500 0 0 0\nat (1, 2): 6 1 1 500 0 0 0\n", {}},
        {stack(five), stack(five), "at (1, 2): 5 1 1 500 0 0 0\n", {{1, 1}}},
        {stack(five + "," + six), stack(six), "at (1, 1): 5 1 1 500 0 0 0\nat (1, 2): 6 1 1 500 0 0 0\n", {{1, 1}}},
        {stack(fiveWithSix), stack(six), "at (1, 1): 5 1 1 500 0 0 0\nat (1, 2): 6 1 1 500 0 0 0\n", {{1, 1}}},
        {stack(six), stack(fiveWithSix), "at (1, 2): " + fiveWithSix + "\n", {{1, 1}}},
        {stack(sixWithFive), stack(five + "," + six), "at (1, 2): 5 1 1 500 0 0 0; 6 1 1 500 0 0 0\n", {{1, 1}}},
        // Named twice by the record itself.
        {stack(six),
         stack(five + "," + five + "," + sixWithFive),
         "at (1, 2): 5 1 1 500 0 0 0; 6 1 1 500 0 0 0\n",
         {{1, 1}}},
    };
    for (const Case& test : cases) {
        ASSERT_TRUE(read(header));
        ASSERT_TRUE(readHexState(test.before, {1, 1}));
        ASSERT_TRUE(readHexState(test.received, {1, 2}));
        EXPECT_EQ(battle.gatherUnitsInto({1, 2}), test.left) << test.received;
        std::ostringstream after;
        for (HexCoord hex : battle.occupiedHexes()) {
            after << "at (" << hex.x << ", " << hex.y << "):";
            for (const HexUnit& unit : battle.stackAt(hex))
                after << (unit == battle.stackAt(hex).top() ? " " : "; ") << unit;
            after << '\n';
        }
        EXPECT_EQ(after.str(), test.after) << test.received;
        EXPECT_EQ(battle.unitStandingTwice(), nullptr) << test.received;
    }
}

TEST_F(BattleState, TheRecordsOfOneMessageFindTheirUnitsWhereverTheyStand) {
    // Each hex that a message sends, with its units apart by commas.
    using Records = std::vector<std::pair<HexCoord, std::string>>;
    const auto record = [](const std::string& units) {
        std::string text = units.empty() ? "0" : std::to_string(std::ranges::count(units, ',') + 1) + ' ' + units;
        std::ranges::replace(text, ',', ' ');
        return text + " 0 0 -1 0 0 0 0 0 0 0 0 0";
    };
    const std::string five = "5 1 1 500 0 0 0";
    const std::string six = "6 1 1 500 0 0 0";
    struct Case {
        const char* what;
        Records records;
        std::string after;
    };
    // Before each message 5 stands at (1, 1) and 6 at (1, 2). In the second case the first record
    // empties (1, 1), while 6 still has to be taken from (1, 2).
    const Case cases[] = {
        {"a unit that the hex held, and one from elsewhere", {{{1, 1}, five + "," + six}}, "(1, 1): 5 6\n"},
        {"a move, and a unit that no record of the message took away",
         {{{1, 1}, ""}, {{1, 3}, five + "," + six}},
         "(1, 3): 5 6\n"},
        {"a unit moved twice", {{{1, 1}, ""}, {{1, 3}, five}, {{1, 4}, five}}, "(1, 2): 6\n(1, 4): 5\n"},
        {"the new hex first", {{{1, 3}, five}, {{1, 1}, ""}}, "(1, 2): 6\n(1, 3): 5\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_TRUE(read(header + "1 1 1 5 1 1 500 0 0 0\n1 1 2 6 1 1 500 0 0 0\n"));
        ScenarioLayer::UnitSet lifted;
        for (const auto& [hex, units] : test.records) {
            std::istringstream in(record(units));
            battle.receiveHexState(in, hex, /*takeSpotting=*/false, lifted);
            ASSERT_TRUE(in) << record(units);
        }
        std::ostringstream after;
        for (HexCoord hex : battle.occupiedHexes()) {
            after << '(' << hex.x << ", " << hex.y << "):";
            for (const HexUnit& unit : battle.stackAt(hex)) after << ' ' << unit.unit->id;
            after << '\n';
        }
        EXPECT_EQ(after.str(), test.after);
    }
}

TEST_F(BattleState, ABattleWithAUnitInTwoPlacesIsNotWritten) {
    ASSERT_TRUE(read(header + "1 1 1 5 1 1 500 0 0 0\n1 2 2 6 1 1 500 0 0 0\n"));
    // Unit 5 still stands at (1, 1); the copy at (3, 3) is either 5 itself or 5 as a partner of 7,
    // and both count. The write is refused before a single character is out.
    for (const std::string copy : {"5 1 1 500 0 0 0", "7 1 1 900 0 0 16777216 5 -1"}) {
        ASSERT_TRUE(readHexState("1 " + copy + " 0 0 -1 0 0 0 0 0 0 0 0 0", {3, 3}));
        std::ostringstream out;
        EXPECT_FALSE(battle.writeState(out)) << copy;
        EXPECT_EQ(out.str(), "") << copy;
        EXPECT_EQ(battle.unitStandingTwice(), battle.orderOfBattle.findUnit(5)) << copy;
    }
    battle.gatherUnitsInto({3, 3});
    EXPECT_THAT(written(), HasSubstr("\n1 2 2 6 1 1 500 0 0 0\n1 3 3 7 1 1 900 0 0 16777216 5 -1\n0\n"));
}

TEST_F(BattleState, TheLossMessageCarriesTheAmmunitionToo) {
    ASSERT_TRUE(read(header));
    std::stringstream message;
    battle.writeLossTables(message);
    EXPECT_THAT(message.str(), testing::EndsWith("19 20 21 22 23 24\n 1 2 3 4 5 6"));

    ScenarioLayer other;
    other.readLossTables(message);
    EXPECT_EQ(other.lossTallies, battle.lossTallies);
    EXPECT_EQ(other.artilleryMineAmmo, battle.artilleryMineAmmo);
}

}  // namespace
}  // namespace dunmarch

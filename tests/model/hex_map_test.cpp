/*
 * Reads map texts, damaged or not, and asks the resulting HexMap about terrain, sides and labels.
 * A text of version 2 holds its own grids behind a check value, so an edit to terrain or sides
 * must bring that sum along; one of version 0 names another map file and cuts a window from it. A
 * failed read leaves a map of one hex. The last tests fill hexes by hand and look at answers that
 * depend on the ground condition or on neighbouring hexes.
 */
#include "model/map/hex_map.h"

#include <gtest/gtest.h>

#include <sstream>

#include "model/base/startup_settings.h"
#include "support/data_file_text.h"
#include "support/scratch_folder.h"
#include "support/text_edit.h"

namespace dunmarch {
namespace {

using enum HexsideFeature;

// The check value: 3 columns + 2 rows + 818 for "Dunmarch" + terrain (1 + 6 + 18 + 19) + sides 8.
const std::string smallMap =
    "2\n3 2 875\n0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 -1\n2 7\n"
    " af\nr? \n"
    "019\nad0\n"
    "v\n(  \n   \nx\n"
    "A B C\nDEF\n"
    "1.5 0.5 2 1 1 Mill Pond\n";

class MapFile : public testing::Test {
protected:
    MapFile() { applyStartupSettings(); }

    bool read(const std::string& text) {
        std::istringstream in(text);
        return map.read(in);
    }

    HexMap map;
};

TEST_F(MapFile, IsReadAsItStandsWithEitherLineEnding) {
    for (const std::string& text : {smallMap, withCrLf(smallMap)}) {
        ASSERT_TRUE(read(text));
        EXPECT_EQ(map.size(), (MapSize{3, 2}));
        EXPECT_EQ(map.terrain({2, 0}), Terrain::Forest);
        EXPECT_EQ(map.terrain({1, 1}), Terrain::Impassible);
        // The characters of the elevation grid are indexes into the table of heights: 9 gives 90,
        // and d is 13, which gives 130.
        EXPECT_EQ(map.elevation({2, 0}), 90);
        EXPECT_EQ(map.elevation({1, 1}), 130);
        // A side mask is stored as the character 32 above it: '(' is 40, so the mask is 8, which
        // is Down.
        EXPECT_EQ(map.featureMask({0, 0}, River), HexDirection::Down);
        EXPECT_TRUE(map.featureMask({0, 1}, River).isEmpty());
        EXPECT_EQ((map.regions[{2, 1}]), 5);
        EXPECT_EQ(map.orientation, 2);
        ASSERT_EQ(map.labels.count(), 1);
        EXPECT_EQ(map.labels.front().text, "Mill Pond");
        EXPECT_EQ(map.labels.front().x, 1.5);
    }
}

TEST_F(MapFile, ADamagedOneLeavesASingleHex) {
    // 65536 times 65536 is 2^32, which wraps to 0 in 32 bits, so a check on such a product alone
    // would let it through. The last edit cuts the text off inside the region grid.
    const TextEdit damages[] = {
        {"2\n3", "3\n3"},       {"875", "876"},          {"3 2 875", "3 two 875"},
        {"3 2 875", "0 2 875"}, {"3 2 875", "3 -2 875"}, {"3 2 875", "65536 65536 875"},
        {"2 7\n", "north\n"},   {"v\n", "z\n"},          {"DEF\n1.5 0.5 2 1 1 Mill Pond\n", "D"},
    };
    for (const TextEdit& damage : damages) {
        EXPECT_FALSE(read(damage.appliedTo(smallMap))) << damage.to;
        EXPECT_EQ(map.size(), (MapSize{1, 1}));
    }
}

TEST_F(MapFile, ValuesThatIndexTablesAreBroughtIntoRange) {
    std::string text = smallMap;
    // The edits build on one another, and the check value follows the side: 'h' is 104, so 72 = 64
    // + 8 stands in place of 8, and 875 + 64 = 939. The sum counts the raw 72, yet the mask keeps
    // just the 8.
    for (TextEdit edit :
         {TextEdit{"019", "z!9"}, {"2 7\n", "12 7\n"}, {"0.5 2", "0.5 9"}, {"(  ", "h  "}, {"875", "939"}}) {
        text = edit.appliedTo(text);
    }
    ASSERT_TRUE(read(text));
    EXPECT_EQ(map.elevationIndex({0, 0}), 13);
    EXPECT_EQ(map.elevationIndex({1, 0}), 0);
    EXPECT_EQ(map.orientation, 7);
    EXPECT_EQ(map.labels.front().size, 3);
    EXPECT_EQ(map.featureMask({0, 0}, River), HexDirection::Down);
}

TEST_F(MapFile, ACompositeIsAMirroredWindowThatStartsOnAnEvenColumn) {
    HexMap source(10, 6);
    source.hexes[{4, 1}].terrain = Terrain::City;
    source.hexes[{4, 1}].features[Primary] = HexDirection::Down;
    source.hexes[{4, 1}].features[Escarpment] = HexDirection::Down;
    source.hexes[{4, 2}].features[Trail] = HexDirection::Up;
    source.labels = {
        {.x = 5, .y = 2, .text = "Middle"}, {.x = 1, .y = 2, .text = "West"}, {.x = 9, .y = 2, .text = "East"}};
    const ScratchFolder folder;
    folder.write("big.map", mapFileText(source));

    // The window is asked for at column 3 but starts at 4, so source hex (4, 1) becomes (0, 0) and
    // Middle moves from x 5 to 1. An even start keeps the half-hex shift of the columns as in the
    // source. West at 1 and East at 9 fall outside.
    ASSERT_TRUE(read("0\nbig.map\n3 1 3 4\n0 0 0 0 0 Zeal\n0 0 0 0 0 Abbey\n"));
    EXPECT_EQ(map.size(), (MapSize{4, 4}));
    EXPECT_EQ(map.terrain({0, 0}), Terrain::City);
    // The side between the two hexes is taken from the upper one: its Primary road shows up
    // mirrored here, and the Trail noted on the lower hex alone is gone. The Escarpment is not
    // mirrored.
    EXPECT_EQ(map.featureMask({0, 1}, Primary), HexDirection::Up);
    EXPECT_TRUE(map.featureMask({0, 1}, Trail).isEmpty());
    EXPECT_TRUE(map.featureMask({0, 1}, Escarpment).isEmpty());
    HeapString labels;
    for (const MapLabel& label : map.labels) labels += label.text + static_cast<int>(label.x) + ' ';
    EXPECT_EQ(labels, "Abbey0 Middle1 Zeal0 ");

    // A composite that names itself must be refused, or following the names would not end.
    folder.write("loop.map", "0\nloop.map\n0 0 2 2\n");
    for (const char* text : {"0\nloop.map\n0 0 2 2\n", "0\nnone.map\n0 0 2 2\n", "0\nbig.map\n0 0 wide 2\n",
                             "0\nbig.map\n0 0 2000000000 2000000000\n"}) {
        EXPECT_FALSE(read(text)) << text;
    }
}

TEST(HexMap, WinterChangesTerrainAndWatercourses) {
    HexMap map;
    HexRecord& record = map.hexes[{0, 0}];
    record.terrain = Terrain::Swamp;
    record.features[River] = record.features[Trail] = HexDirection::Up;
    record.features[Gully] = HexDirection::Down;

    // When Frozen, the River's Up is reported for the Gully, whose own Down is gone. Snow already
    // removes the Trail but leaves both watercourses.
    const struct {
        GroundCondition condition;
        Terrain terrain;
        DirectionSet trail, river, gully;
    } cases[] = {
        {GroundCondition::Mud, Terrain::Swamp, HexDirection::Up, HexDirection::Up, HexDirection::Down},
        {GroundCondition::Snow, Terrain::Forest, {}, HexDirection::Up, HexDirection::Down},
        {GroundCondition::Frozen, Terrain::Forest, {}, {}, HexDirection::Up},
    };
    for (const auto& [condition, terrain, trail, river, gully] : cases) {
        EXPECT_EQ(map.effectiveTerrain({0, 0}, condition), terrain);
        EXPECT_EQ(map.effectiveFeatureMask({0, 0}, Trail, condition), trail);
        EXPECT_EQ(map.effectiveFeatureMask({0, 0}, River, condition), river);
        EXPECT_EQ(map.effectiveFeatureMask({0, 0}, Gully, condition), gully);
    }
}

TEST(HexMap, OneHexOfWaterIsNarrowAndARoadAcrossItIsABridge) {
    HexMap map(1, 5);
    // The water at row 1 has land on its far side. Row 4 is the edge of the map, with nothing
    // across, so that water does not count as narrow.
    map.hexes[{0, 1}].terrain = map.hexes[{0, 4}].terrain = Terrain::Water;
    EXPECT_TRUE(map.bordersNarrowWater({0, 0}));
    EXPECT_FALSE(map.bordersNarrowWater({0, 3}));

    map.hexes[{0, 1}].features[Rail] = HexDirection::Up;
    map.hexes[{0, 1}].features[Trail] = HexDirection::Down;
    // The railway enters from above, but a Trail below does not carry it on; the Secondary road
    // completes the way across.
    EXPECT_FALSE(map.isBridgeHex({0, 1}));
    map.hexes[{0, 1}].features[Secondary] = HexDirection::Down;
    EXPECT_TRUE(map.isBridgeHex({0, 1}));
}

}  // namespace
}  // namespace dunmarch

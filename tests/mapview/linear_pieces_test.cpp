/*
 * Builds a small map for each row of a table and checks which pieces one hex draws for the streams
 * and rivers along its hexsides. The choice depends on the sides that neighbouring hexes carry, on
 * their heights and on the edge of the map, so most rows differ from another in just one of these.
 */
#include "mapview/terrain/linear_pieces.h"

#include <gtest/gtest.h>

namespace dunmarch {
namespace {

using enum HexsideFeature;
using enum tiles3d::Piece;
using enum tiles3d::Flank;
using D = HexDirection;

struct Side {
    HexCoord hex;
    DirectionSet directions;
    HexsideFeature feature = Stream;
};

// Hexes in `raised` get elevation index 1. The expected pieces are compared as a vector, so their
// order counts as well.
struct PieceCase {
    const char* story;
    HexCoord hex;
    std::vector<Side> sides;
    std::vector<HexCoord> raised;
    std::vector<FlankPiece> expected;
};

TEST(LinearPieces, JoinUpWithWhatTheNeighboursCarry) {
    // Around (4, 4): (4, 3) behind, (3, 4) and (5, 4) behind to the sides, (3, 5) and (5, 5) in front to the sides.
    constexpr HexCoord hex{4, 4};
    // Raising (5, 4) turns the fork's branching corner into a climbing one. A side between two
    // heights is drawn by the lower hex alone, and a line that reaches the map's edge gets a
    // branching piece there instead of an ending one.
    const std::vector<PieceCase> cases{
        {"a lone top", hex, {{hex, D::Up}}, {}, {{TopEnds, Left}, {TopEnds, Right}}},
        {"a lone corner",
         hex,
         {{hex, {D::UpLeft, D::Up}}},
         {},
         {{SlopeFootEnds, Left}, {Corner, Left}, {TopEnds, Right}}},
        {"into a river",
         hex,
         {{hex, D::UpLeft}, {{3, 5}, D::Up, River}},
         {},
         {{SlopeFootRunsOn, Left}, {SlopeEnds, Left}}},
        {"a fork",
         hex,
         {{hex, {D::Up, D::UpRight}}, {{5, 4}, D::UpLeft}},
         {},
         {{TopEnds, Left}, {CornerBranches, Right}, {SlopeFootEnds, Right}}},
        {"a fork under a hill",
         hex,
         {{hex, {D::Up, D::UpRight}}, {{5, 4}, D::UpLeft}},
         {{5, 4}},
         {{TopEnds, Left}, {CornerClimbs, Right}, {SlopeFootEnds, Right}}},
        {"on from the top", hex, {{hex, D::Up}, {{3, 4}, D::UpRight}}, {}, {{TopBranches, Left}, {TopEnds, Right}}},
        {"round a hill", hex, {{hex, D::Up}, {{3, 4}, D::UpRight}}, {{3, 4}}, {{TopClimbs, Left}, {TopEnds, Right}}},
        {"not by the higher hex", hex, {{hex, D::UpRight}}, {hex}, {}},
        {"but by the lower", {5, 4}, {{hex, D::UpRight}}, {hex}, {{BehindHillEnds, Left}}},
        {"off the first column", {0, 4}, {{{0, 4}, D::UpLeft}}, {}, {{SlopeFootRunsOn, Left}, {SlopeBranches, Left}}},
        {"off the last column", {9, 4}, {{{9, 4}, D::Up}}, {}, {{TopEnds, Left}, {TopBranches, Right}}},
    };
    for (const PieceCase& test : cases) {
        HexMap map(10, 10);
        // This assigns the whole set, so a case has to name all directions of one hex and feature
        // in a single Side.
        for (const Side& side : test.sides) map.hexes[side.hex].features[side.feature] = side.directions;
        for (HexCoord hill : test.raised) map.hexes[hill].elevationIndex = 1;
        // A hexside belongs to two hexes but is listed for one. Mirroring has to follow the last
        // side and precede the query, since a hex may draw a side that was entered for its
        // neighbour.
        map.mirrorHexsideFeatures();
        EXPECT_EQ(linearPieces(map, GroundCondition::Normal, test.hex, {Stream, River, TerrainSheet::Streams3D}),
                  test.expected)
            << test.story;
    }
}

}  // namespace
}  // namespace dunmarch

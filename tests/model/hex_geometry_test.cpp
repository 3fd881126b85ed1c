/*
 * Checks hex arithmetic on a 12 by 12 map against independent measures: angles between hex
 * centres, and a breadth-first walk for distances. Directions lie 60 degrees apart, clockwise from
 * Up. Odd columns stand half a hex higher than even ones, so the rows of a hex's neighbours depend
 * on its column, and several tests start from one hex of each kind.
 */
#include "model/map/hex_geometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "model/map/hex_grid.h"

namespace dunmarch {
namespace {

using D = HexDirection;

constexpr MapSize size{12, 12};
constexpr std::array<HexCoord, 2> evenAndOddHex{{{6, 5}, {5, 6}}};

/// How many degrees the line between two hex centres lies clockwise of a direction, from -180 to 180.
double degreesOff(HexCoord from, HexCoord to, HexDirection direction) {
    // Passing the horizontal part first makes atan2 count clockwise from straight up; y grows
    // downwards, hence from minus to. From (2, 0) to (3, 0) the angle is 60 degrees, so 0 off
    // UpRight.
    const double radians = std::atan2(hexCenterX(to.x) - hexCenterX(from.x), hexCenterY(from) - hexCenterY(to));
    return std::remainder(radians * 180 / std::numbers::pi - 60 * directionIndex(direction), 360);
}

TEST(HexGeometry, NeighboursLieInTheirDirectionAndLeadBack) {
    EXPECT_EQ(adjacentHex({2, 0}, D::UpRight), (HexCoord{3, 0}));
    for (HexCoord hex : evenAndOddHex) {
        ASSERT_EQ(Neighbors(hex, size).size(), 6);
        for (auto [direction, next] : Neighbors(hex, size)) {
            EXPECT_NEAR(degreesOff(hex, next, direction), 0, 1e-6);
            EXPECT_EQ(D::between(hex, next), direction);
            EXPECT_EQ(hexNeighbor(next, direction.opposite(), size), hex);
        }
    }
    // Column 3 is odd, so up and to the right lies (4, -1), off the map.
    EXPECT_EQ(hexNeighbor({3, 0}, D::UpRight, size), std::nullopt);
    EXPECT_EQ(hexNeighbor({3, 3}, D::None, size), std::nullopt);
    EXPECT_EQ(D::between({4, 4}, {6, 4}), D::None);
    EXPECT_EQ(D::between({4, 4}, {5, 3}), D::None);
}

TEST(HexGeometry, DistanceIsTheFewestSteps) {
    for (HexCoord start : evenAndOddHex) {
        HexGrid<int> steps(size, -1);
        steps[start] = 0;
        std::vector<HexCoord> queue{start};
        // The queue grows inside the loop, so it is walked by index; push_back may move its
        // storage. A step count of -1 marks a hex not reached yet.
        for (std::size_t i = 0; i < queue.size(); ++i) {
            for (auto [direction, next] : Neighbors(queue[i], size)) {
                if (steps[next] >= 0) continue;
                steps[next] = steps[queue[i]] + 1;
                queue.push_back(next);
            }
        }
        for (HexCoord hex : steps.allHexes()) EXPECT_EQ(hexDistance(start, hex), steps[hex]) << hex;
    }
}

TEST(HexGeometry, TheFrontArcIsSixtyDegreesToEitherSide) {
    for (HexCoord from : evenAndOddHex) {
        for (HexCoord to : HexRect::covering(size)) {
            for (HexDirection direction : allDirections) {
                // The bound itself belongs to the arc, and the 0.001 takes up rounding. The hex
                // itself is tested apart, because atan2(0, 0) gives 0, which would put it inside
                // for some directions and outside for others.
                const bool inside = to == from || std::abs(degreesOff(from, to, direction)) < 60.001;
                EXPECT_EQ(inDirectionSector(from, direction, to), inside) << from << " to " << to;
            }
        }
        EXPECT_FALSE(inDirectionSector(from, D::None, from));
    }
}

TEST(HexGeometry, ATargetOnTheBorderOfTwoSectorsGivesBoth) {
    // From (0, 5), (2, 5) lies at 90 degrees, halfway between UpRight at 60 and DownRight at 120,
    // so both are given, the anticlockwise one first. (1, 4) lies 1.5 hexes higher, which makes 30
    // degrees: Up and UpRight. Away from a border the pair holds one direction twice.
    const struct {
        HexCoord from, to;
        DirectionPair expected;
    } cases[] = {
        {{0, 5}, {0, 5}, {D::None, D::None}},
        {{0, 5}, {0, 9}, {D::Down, D::Down}},
        {{0, 5}, {2, 5}, {D::UpRight, D::DownRight}},
        {{2, 5}, {0, 5}, {D::DownLeft, D::UpLeft}},
        {{0, 5}, {1, 5}, {D::UpRight, D::UpRight}},
        {{1, 5}, {0, 5}, {D::DownLeft, D::DownLeft}},
        {{0, 5}, {1, 3}, {D::Up, D::Up}},
        {{0, 5}, {1, 4}, {D::Up, D::UpRight}},
        {{2, 5}, {1, 4}, {D::UpLeft, D::Up}},
        {{0, 5}, {1, 7}, {D::DownRight, D::Down}},
        {{1, 5}, {0, 6}, {D::Down, D::DownLeft}},
        {{0, 5}, {4, 7}, {D::DownRight, D::DownRight}},
    };
    for (const auto& [from, to, expected] : cases)
        EXPECT_EQ(directionToward(from, to), expected) << from << " to " << to;
}

TEST(HexGeometry, ALineThroughACornerCrossesBothSidesThere) {
    const auto sidesCrossed = [](HexCoord hex, HexCoord target) {
        DirectionSet sides;
        // The line runs on behind the hex as well, so a side and its opposite are both crossed.
        for (D side : allDirections) sides.set(side, crossesHexSide(hex, side, lineThroughHexCenters(hex, target)));
        return sides;
    };
    EXPECT_EQ(sidesCrossed({4, 4}, {6, 3}), (DirectionSet{D::UpRight, D::DownLeft}));
    EXPECT_EQ(sidesCrossed({4, 4}, {8, 4}), (DirectionSet{D::UpRight, D::DownRight, D::DownLeft, D::UpLeft}));
    EXPECT_EQ(sidesCrossed({4, 4}, {5, 3}), (DirectionSet{D::Up, D::UpRight, D::Down, D::DownLeft}));
}

TEST(HexDirection, TheNearerOfTwoIsFoundEvenFromADamagedFacing) {
    EXPECT_EQ(nearerDirection(D::DownRight, D::UpLeft, D::Up), D::UpLeft);
    // Both are one step from Up, and the first one wins the tie.
    EXPECT_EQ(nearerDirection(D::UpRight, D::UpLeft, D::Up), D::UpRight);
    EXPECT_EQ(nearerDirection(D::None, D::UpLeft, D::Down), D::Down);
    // With a facing that is not one of the six directions there is nothing to measure from, and
    // the first one is returned.
    for (int facing : {0, 3, -7, 128}) EXPECT_EQ(nearerDirection(D::Down, D::Up, D(facing)), D::Down);
}

TEST(HexRect, GrowsFromEmptyAndIsVisitedByColumns) {
    const auto hexesOf = [](HexRect rect) {
        std::vector<HexCoord> hexes;
        for (HexCoord hex : rect) hexes.push_back(hex);
        return hexes;
    };
    HexRect rect;
    EXPECT_THAT(hexesOf(rect), testing::IsEmpty());
    rect.extend({7, 2});
    rect.extend({6, 3});
    EXPECT_EQ(hexesOf(rect), (std::vector<HexCoord>{{6, 2}, {6, 3}, {7, 2}, {7, 3}}));
    // Clipping to two rows leaves rows 0 and 1, while the rectangle starts at row 2.
    EXPECT_THAT(hexesOf(rect.clippedTo({12, 2})), testing::IsEmpty());
}

}  // namespace
}  // namespace dunmarch

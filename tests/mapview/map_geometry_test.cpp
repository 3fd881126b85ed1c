/*
 * Checks the conversion between hexes and pixels in both directions, the outlines that follow
 * differences in height, and the order for drawing from back to front. The fixture changes heights
 * directly in the map, and the view takes them into account at its next call without being told.
 */
#include <gmock/gmock.h>

#include "mapview/map_view_geometry.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

// Makes storeViewMode callable from the tests, which can then switch modes without a window.
class Geometry : public MapViewGeometry {
public:
    using MapViewGeometry::MapViewGeometry;
    using MapViewGeometry::storeViewMode;
};

class MapGeometry : public testing::Test {
protected:
    void raise(HexCoord hex, int level) { map.hexes[hex].elevationIndex = static_cast<std::uint8_t>(level); }

    /// From the hex's centre.
    std::vector<QPoint> outlineOf(HexCoord hex) const {
        const HexOutline outline = view.outlinePolyline(hex);
        std::vector<QPoint> points;
        for (QPoint point : outline.points()) points.push_back(point - view.hexToPixel(hex));
        return points;
    }

    // Has to be declared before the view, which is constructed from it.
    HexMap map{20, 20};
    Geometry view{map};
};

TEST_F(MapGeometry, EvenColumnsSitLowerAndHighGroundRisesOnlyIn3D) {
    raise({0, 0}, 2);
    EXPECT_EQ(view.hexToPixel({0, 0}), QPoint(26, 45));
    EXPECT_EQ(view.hexToPixel({1, 0}), QPoint(52, 30));

    view.storeViewMode(ViewMode::Normal3D);
    EXPECT_EQ(view.hexToPixel({0, 0}), QPoint(76, 95));
    EXPECT_EQ(view.labelToPixel({.x = 0.5, .y = 0.5}), QPoint(76, 94));
}

TEST_F(MapGeometry, WhatIsOffTheMapLiesAtLevelZero) {
    view.storeViewMode(ViewMode::Normal3D);
    EXPECT_EQ(view.hexToPixel(noHex), QPoint(0, 64));
    // Columns are 76 pixels apart in this mode: x = 0.5 lies at 76, so 100.5 lies at 76 + 100 * 76
    // = 7676, even though the map ends at column 19.
    EXPECT_EQ(view.labelToPixel({.x = 100.5, .y = 200}), QPoint(7676, 8685));
}

TEST_F(MapGeometry, EveryCentreBelongsToItsHexAndFarPixelsToTheCorners) {
    // Neighbouring hexes get different levels from 0 to 2, so the way back from pixel to hex is
    // tried on uneven ground.
    for (HexCoord hex : map.allHexes()) raise(hex, (hex.x + hex.y) % 3);
    for (ViewMode mode : enumValues<ViewMode, 4>()) {
        view.storeViewMode(mode);
        for (HexCoord hex : map.allHexes()) ASSERT_EQ(view.pixelToHex(view.hexToPixel(hex)), hex) << toInt(mode);
        EXPECT_EQ(view.pixelToHex({-500, -500}), (HexCoord{0, 0}));
        EXPECT_EQ(view.pixelToHex({9000, 9000}), (HexCoord{19, 19}));
        EXPECT_EQ(view.visibleHexRange({-500, -500, 9000, 9000}), map.allHexes());
    }
}

TEST_F(MapGeometry, AHillTakesTheClicksOnWhatItHides) {
    view.storeViewMode(ViewMode::Normal3D);
    // Taken before the hill rises: it is the centre of (4, 4), which the raised hex in front then
    // covers. Three pixels higher, the click still reaches (4, 4).
    const QPoint behindTheHill = view.hexToPixel({4, 4});
    raise({4, 5}, 4);
    EXPECT_EQ(view.pixelToHex(behindTheHill), (HexCoord{4, 5}));
    EXPECT_EQ(view.pixelToHex(behindTheHill - QPoint(0, 3)), (HexCoord{4, 4}));
}

TEST_F(MapGeometry, OutlinesFollowTheStepsOfTheGround) {
    view.storeViewMode(ViewMode::Normal3D);
    const HexCoord hex{4, 4};
    EXPECT_THAT(outlineOf(hex), ElementsAre(QPoint(-50, 0), QPoint(-26, -21), QPoint(26, -21), QPoint(50, 0)));
    EXPECT_FALSE(view.bottomEdge(hex).isOwn);

    // Higher on the left and in front, lower on the right and behind.
    raise(hex, 1);
    raise({3, 5}, 3);
    raise({4, 5}, 2);
    raise({3, 4}, 1);
    EXPECT_THAT(outlineOf(hex),
                ElementsAre(QPoint(-40, -8), QPoint(-26, -21), QPoint(26, -21), QPoint(50, 0), QPoint(31, 17)));
    // Clockwise from the upper left, a flag is true where the neighbour lies lower than this hex
    // at level 1. The upper left is level with it, and the two hexes in front and to the front
    // left are higher.
    EXPECT_THAT(view.outlinePolyline(hex).steps, ElementsAre(false, true, true, true, false, false));
    // At level 2 this hex stands above the one in front of it, so it has a bottom edge of its own;
    // on level ground (4, 4) had none.
    EXPECT_TRUE(view.bottomEdge({4, 5}).isOwn);

    // However high the hill in front, a line is not pulled back past its other end.
    raise({3, 5}, 13);
    // The point stops within a pixel of the line's other end at (-26, -21).
    EXPECT_EQ(outlineOf(hex).front(), QPoint(-25, -20));
}

TEST(BackToFront, GoesByRowsWithTheOddColumnsFirst) {
    using H = HexCoord;
    // The rectangle covers columns 2 to 4 and rows 7 to 8. Even columns sit lower on the screen,
    // so within a row they come after the odd ones.
    EXPECT_THAT(backToFront({2, 4, 7, 8}), ElementsAre(H{3, 7}, H{2, 7}, H{4, 7}, H{3, 8}, H{2, 8}, H{4, 8}));
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks the terrain layers as a whole: partial redraws, scrolling, the hot spot, contours,
 * labels, the overview and the jump dialog. Instead of comparing with sheet cells, the tests look
 * for exact colours or set one picture against another. Edits to the map leave the window as it
 * was, so a test has to redraw before it looks, often through pictureIn, which also scrolls back
 * to the corner.
 */
#include "terrain_view.h"

#include <gmock/gmock.h>

#include <QTest>

#include "mapview/jump_dialog.h"
#include "model/base/random.h"
#include "support/gui/modal_script.h"

namespace dunmarch {
namespace {

// Black also marks places without ground, beyond the map or where a sheet is missing, so counting
// it finds holes.
constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb yellow = qRgb(255, 255, 0);

int countOf(QRgb colour, const QImage& picture) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == colour;
    }
    return count;
}

class TerrainLayers : public TerrainTest {
protected:
    /// Every terrain and hexside at every level, higgledy-piggledy.
    void jumbleMap() {
        // The fixed seed gives the same map on every run, so a failure can be repeated.
        Random dice(7);
        const auto roll = [&](int count) { return static_cast<int>(dice.next() * count); };
        for (HexCoord hex : map.allHexes()) {
            map.hexes[hex].terrain = allTerrains[roll(terrainCount)];
            map.hexes[hex].features[allHexsideFeatures[roll(hexsideFeatureCount)]] = DirectionSet::fromBits(roll(64));
            raise(hex, roll(HexMap::elevationCount));
            map.regions[hex] = roll(2);
        }
        // The loop writes the features directly instead of through add(), so the neighbours get
        // their copies here, once for the whole map.
        map.mirrorHexsideFeatures();
    }

    QImage overview(QSize size = {240, 160}) {
        MemoryDC dc(size);
        view.drawOverviewWithMarkers(dc, size);
        return dc.picture();
    }
};

TEST_F(TerrainLayers, ScrollingAndRedrawingHexesGiveTheSamePixelsAsAFullRedraw) {
    jumbleMap();
    map.labels.push_back({.x = 30.5, .y = 20.5, .size = 3, .text = "Sarn"});
    view.setHexOutlines(true);
    view.setMapContours(true);
    view.setAreaBoundaries(true);
    view.setLocationsMode(true);
    view.moveHotSpot({29, 19});
    for (ViewMode mode : allViewModes) {
        view.changeViewMode(mode, {30, 20});
        // The moves add up, since each starts where the last one left the view. They go both ways
        // along both axes, and the last asks for 20 columns at once.
        for (QPoint move : {QPoint(1, 0), QPoint(0, 1), QPoint(0, 3), QPoint(-4, 0), QPoint(0, -2), QPoint(20, 0)}) {
            view.scrollTo(view.columnPosition() + move.x(), view.rowPosition() + move.y());
            view.redrawArea({31, 21}, TerrainLayer::Rebuild);
            view.redrawHex({30, 20});
            // Has to be taken before redrawAll paints over what the partial redraws left.
            const QImage pieced = view.shownPicture();
            view.redrawAll();
            ASSERT_EQ(pieced, view.shownPicture()) << toInt(mode) << ": " << move.x() << ", " << move.y();
        }
    }
}

TEST_F(TerrainLayers, TheSteepestGroundHasNoHolesAndBeyondTheMapIsBlack) {
    jumbleMap();
    for (ViewMode mode : allViewModes) {
        view.changeViewMode(mode, {30, 20});
        EXPECT_EQ(countOf(black, view.shownPicture()), 0) << toInt(mode);
        // pictureIn scrolls to the corner, where the left edge of the window lies outside the map.
        EXPECT_EQ(view.pictureIn(mode).pixel(1, 100), black);
    }
}

TEST_F(TerrainLayers, AViewModeCentresOnItsHexAndResetGoesBackToTheCorner) {
    view.changeViewMode(ViewMode::ZoomOut2D, {30, 20});
    // At this scale the window holds 45 columns and 24 rows. Halves are rounded down, so the
    // corner is at column 30 - 22 = 8 and row 20 - 12 = 8.
    EXPECT_EQ(view.columnPosition(), 30 - 45 / 2);
    EXPECT_EQ(view.rowPosition(), 20 - 24 / 2);

    view.setHotSpot({30, 20});
    view.reset();
    EXPECT_EQ(view.hotSpot, (HexCoord{0, 0}));
    EXPECT_EQ(view.scrollOffset(), QPoint(0, 0));
}

TEST_F(TerrainLayers, TheHotSpotBlinksButShowsAtOnceWhenMovedOrSteadied) {
    const auto outlineAt = [&](HexCoord hex) {
        return countOf(red, view.shownPicture().copy(view.hexPolygon(hex).boundingRect())) > 0;
    };
    view.setBlinkHotSpot(true);
    view.blink();
    EXPECT_FALSE(outlineAt({0, 0}));

    view.setHotSpot({3, 3});
    view.setHotSpot({6, 3});
    EXPECT_FALSE(outlineAt({3, 3}));
    EXPECT_TRUE(outlineAt({6, 3}));

    view.blink();
    // The blink before has just hidden the outline, so ending the blinking must bring it back and
    // not freeze it unseen.
    view.setBlinkHotSpot(false);
    EXPECT_TRUE(outlineAt({6, 3}));
}

TEST_F(TerrainLayers, ContoursAndBoundariesAppearOnlyWhereHexesDiffer) {
    view.setMapContours(true);
    view.setAreaBoundaries(true);
    const QRgb brown = qRgb(115, 74, 0);
    EXPECT_EQ(countOf(brown, view.shownPicture()) + countOf(yellow, view.shownPicture()), 0);

    raise({4, 4}, 1);
    map.regions[{8, 4}] = 1;
    const QImage picture = view.pictureIn(ViewMode::Normal2D);
    // Points on four of the six sides, measured from the centre of a hex 30 pixels high. Only one
    // hex is raised and only one is in another region, so their sides must carry the lines.
    for (QPoint side : {QPoint(0, -15), QPoint(0, 15), QPoint(-13, 7), QPoint(13, -8)}) {
        EXPECT_EQ(picture.pixel(view.hexToPixel({4, 4}) + side), brown);
        EXPECT_EQ(picture.pixel(view.hexToPixel({8, 4}) + side), yellow);
    }
}

TEST_F(TerrainLayers, SmallLabelsVanishWhenZoomedOutAndWildValuesAreTamed) {
    view.setLocationsMode(true);
    const auto pictureWith = [&](ViewMode mode, int size, int alignment, int orientation) {
        map.labels = {{.x = 9.5, .y = 7.5, .size = size, .alignment = LabelAlignment{alignment}, .text = "Sarn"}};
        map.orientation = orientation;
        return view.pictureIn(mode);
    };
    const QImage unlabelled = view.pictureIn(ViewMode::ZoomOut2D);
    EXPECT_EQ(pictureWith(ViewMode::ZoomOut2D, 0, 0, 0), unlabelled);
    EXPECT_NE(pictureWith(ViewMode::ZoomOut2D, 1, 0, 0), unlabelled);
    // Size is held to 0 to 3, alignment to 0 to 2 and orientation to 0 to 7, so 99 must look like
    // the highest value and -9 like 0.
    EXPECT_EQ(pictureWith(ViewMode::Normal2D, 99, 99, 99), pictureWith(ViewMode::Normal2D, 3, 2, 7));
    EXPECT_EQ(pictureWith(ViewMode::Normal2D, -9, -9, -9), pictureWith(ViewMode::Normal2D, 0, 0, 0));

    // Left-aligned, its frame starts five pixels before the place.
    EXPECT_EQ(view.shownPicture().pixel(view.hexToPixel({9, 7}) - QPoint(5, 0)), black);
}

TEST_F(TerrainLayers, TheOverviewIsKeptUntilItsSizeOrTheGroundChanges) {
    const QRgb river = qRgb(0, 128, 179);
    const QImage plain = overview();
    add({40, 30}, HexsideFeature::River, HexDirection::UpRight);
    EXPECT_EQ(overview(), plain);
    // The river was added without effect on the kept picture. One more pixel each way makes it be
    // drawn anew.
    EXPECT_GT(countOf(river, overview({241, 161})), 0);

    view.setGroundCondition(GroundCondition::Frozen, TerrainView::Redraw::Later);
    // The size is the same as in the last call, so here the ground condition alone has to bring
    // about the new picture.
    EXPECT_EQ(countOf(river, overview({241, 161})), 0);
    EXPECT_GT(countOf(qRgb(175, 120, 79), overview({241, 161})), 0);

    view.moveHotSpot({30, 20});
    // With 60 columns on 240 pixels a column takes about four, which puts column 30 near x 121.
    // The red marker reaches three pixels to the left of that.
    EXPECT_EQ(overview().pixel(121 - 3, 82), red);
}

TEST_F(TerrainLayers, TheJumpDialogKeepsTheMapsProportionsAndReturnsTheClick) {
    EXPECT_EQ(JumpDialog::sizeForMap({100, 80}), QSize(500, 480));
    // A row stays 1.2 times as high as a column is wide: 480 / 80 = 6 against 500 / 100 = 5 above,
    // and 384 / 60 = 6.4 against 640 / 120 = 5.33 here.
    EXPECT_EQ(JumpDialog::sizeForMap({120, 60}), QSize(640, 384));
    EXPECT_EQ(JumpDialog::sizeForMap({50, 40}), QSize(250, 240));
    EXPECT_EQ(JumpDialog::sizeForMap({80, 60}), QSize(399, 360));

    ModalScript script;
    // Must be set up before runModal, which keeps control until the dialog closes.
    script.watch("JumpDialog", [](QDialog& dialog) {
        EXPECT_GT(countOf(yellow, dialog.grab().toImage()), 0);
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, {dialog.width() / 2, dialog.height() / 2});
    });
    JumpDialog dialog(nullptr, view);
    ASSERT_TRUE(dialog.runModal());
    EXPECT_EQ(dialog.mapPoint, QPoint(view.mapPixelWidth() / 2, view.mapPixelHeight() / 2));
}

TEST_F(TerrainLayers, AMissingSheetIsReportedOnceAndTheRestIsDrawn) {
    std::filesystem::remove("Map/2DMud100.bmp");
    map.hexes[{4, 4}].terrain = Terrain::Water;
    ModalScript script;
    // The answer has to be ready before the ground changes, because the message box appears during
    // that call.
    script.answerBox();
    view.setGroundCondition(GroundCondition::Mud, TerrainView::Redraw::Now);
    view.setGroundCondition(GroundCondition::Mud, TerrainView::Redraw::Now);

    EXPECT_THAT(script.texts(), testing::ElementsAre("Failure to create bitmap surface: Map/2DMud100.bmp"));
    // Clear ground comes from the missing sheet and stays black, while water has a sheet of its
    // own.
    EXPECT_EQ(view.shownPicture().pixel(view.hexToPixel({3, 3})), black);
    EXPECT_NE(view.shownPicture().pixel(view.hexToPixel({4, 4})), black);
}

}  // namespace
}  // namespace dunmarch

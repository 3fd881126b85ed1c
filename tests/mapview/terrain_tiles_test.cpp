/*
 * Compares the drawn map pixel by pixel with cells of the bitmap sheets, to show that terrain,
 * hexsides, damage and frost pick the right picture. The tests with a view change the map or the
 * view's switches first and then ask for a picture, because an edited map reaches the window only
 * through a redraw. The plain tests at the end need no view: they walk the tile tables and check
 * that roads fit their tiles and that the listed cells are not blank.
 */
#include "terrain_view.h"

namespace dunmarch {
namespace {

using enum HexsideFeature;
using D = HexDirection;

constexpr HexCoord hex{4, 3};
// Pins the choice of variants at compile time. The tests below call hexVariant themselves, so they
// would follow a changed formula without failing.
static_assert(hexVariant({0, 0}, 6) == 4 && hexVariant({1, 0}, 6) == 3);

class TerrainTiles : public TerrainTest {
protected:
    /// Every opaque pixel of that part of the sheet shows, centred at `offset` from the hex.
    bool shows(ViewMode mode, const char* file, QRect source, QPoint offset = {}) {
        // Comes first because pictureIn changes the view mode and scrolls to the corner, and
        // hexToPixel below depends on both.
        const QImage shown = view.pictureIn(mode);
        const QImage tile = loadSheet(file).image().copy(source);
        const QPoint corner = view.hexToPixel(hex) + offset - QPoint(source.width() / 2, source.height() / 2);
        int matches = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                if (qAlpha(tile.pixel(x, y)) == 0) continue;
                if (shown.pixel(corner + QPoint(x, y)) != tile.pixel(x, y)) return false;
                ++matches;
            }
        }
        // Without a single match the source was wholly transparent, which must not count as shown.
        return matches > 0;
    }
};

TEST_F(TerrainTiles, WoodsMakeRoomForRoadsAndRubbleDoesNot) {
    const int variant = hexVariant(hex, 6);
    map.hexes[hex].terrain = Terrain::Forest;
    EXPECT_TRUE(shows(ViewMode::Normal2D, "2DFeatures100.bmp", {variant * 36, 0, 36, 30}));
    EXPECT_TRUE(shows(ViewMode::ZoomOut3D, "3DTrees50.bmp", {variant * 50, 0, 50, 16}, {0, -12}));

    add(hex, Primary, {D::Up, D::Down});
    // These tiles leave the way from Up to Down open, and hexVariant picks one by its place in the
    // list. Tiles lie six to a row from row 12 on: tile 7 is in column 1 of row 13, at x 36, y
    // 390.
    const int tile = std::array{0, 4, 6, 7, 10, 12, 13, 14, 16}[hexVariant(hex, 9)];
    EXPECT_TRUE(shows(ViewMode::Normal2D, "2DFeatures100.bmp", {tile % 6 * 36, (12 + tile / 6) * 30, 36, 30}));

    map.hexes[hex].terrain = Terrain::City;
    view.rubble = true;
    // The road is still in the hex, but rubble is picked by position alone from columns 3 to 5 of
    // row 18.
    EXPECT_TRUE(shows(ViewMode::Normal2D, "2DFeatures100.bmp", {108 + hexVariant(hex, 3) * 36, 540, 36, 30}));
}

TEST_F(TerrainTiles, DamageShowsOnRailsAndBridgesButNotOnFords) {
    view.damaged = true;
    add(hex, Rail, {D::Up, D::Down});
    EXPECT_TRUE(shows(ViewMode::Normal2D, "2DDamage100.bmp", {72, 60, 36, 30}));

    add(hex, Ford, D::UpLeft);
    add(hex, MediumBridge, D::UpRight);
    // The ford keeps a cell of the top row although its side counts as damaged; the bridge takes
    // one from row 4 (96 / 24).
    EXPECT_TRUE(shows(ViewMode::Normal3D, "3DSmBridges100.bmp", {64, 0, 32, 24}, {-31, -6}));
    EXPECT_TRUE(shows(ViewMode::Normal3D, "3DSmBridges100.bmp", {32, 96, 32, 24}, {31, -6}));

    // The rail added above still crosses the hex, so as water it needs a large bridge.
    map.hexes[hex].terrain = Terrain::Water;
    EXPECT_TRUE(shows(ViewMode::Normal3D, "3DLgBridges100.bmp", {0, 62, 100, 62}, {0, -10}));
}

TEST_F(TerrainTiles, ADikeOnAStepIsDrawnByTheLowerHexOnly) {
    raise(hex, 1);
    const QImage step = view.pictureIn(ViewMode::Normal3D);
    add(hex, Dike, D::Down);
    const QImage dike = view.pictureIn(ViewMode::Normal3D);
    EXPECT_TRUE(shows(ViewMode::Normal3D, "3DWalls100.bmp", {54, 0, 54, 32}, {0, 28}));
    // The dike piece is 32 high and centred 28 below the hex, so it covers 12 to 44 below the
    // centre. This point lies within that and must still look as it did without the dike.
    const QPoint aboveRim = view.hexToPixel(hex) + QPoint(0, 18);
    EXPECT_EQ(dike.pixel(aboveRim), step.pixel(aboveRim));

    // On a step up, its ends show beside the hill in front.
    raise(hex, 0);
    raise(adjacentHex(hex, D::Down), 1);
    const QImage hiddenDike = view.pictureIn(ViewMode::Normal3D);
    // The dike was mirrored into the hex below, so both copies have to go.
    map.hexes[hex].features[Dike] = map.hexes[adjacentHex(hex, D::Down)].features[Dike] = {};
    EXPECT_NE(hiddenDike, view.pictureIn(ViewMode::Normal3D));
}

TEST_F(TerrainTiles, FrostHidesFieldsAndTrailsAndTurnsRiversIntoGullies) {
    view.setGroundCondition(GroundCondition::Frozen, TerrainView::Redraw::Later);
    const QImage bare = view.pictureIn(ViewMode::Normal2D);
    map.hexes[hex].terrain = Terrain::Field;
    add(hex, Trail, D::Down);
    EXPECT_EQ(view.pictureIn(ViewMode::Normal2D), bare);

    add(hex, River, {D::Up, D::DownRight});
    EXPECT_TRUE(shows(ViewMode::Normal2D, "2DHexSides100.bmp", {4 * 42, 2 * 36, 42, 36}));
}

TEST_F(TerrainTiles, ShadeDarkensEveryOtherPixelAcrossHexes) {
    for (ViewMode mode : allViewModes) {
        const QImage bright = view.pictureIn(mode);
        for (HexCoord shaded : HexRect{1, 6, 1, 6}) view.drawShadeTile(shaded);
        const QImage shaded = view.shownPicture();

        // Runs from centre to centre inside the shaded block and so crosses hex borders, where
        // patterns that start afresh in each hex would clash.
        const QRect inside(view.hexToPixel({2, 2}), view.hexToPixel({5, 5}));
        const auto isDark = [&](int x, int y) { return shaded.pixel(x, y) != bright.pixel(x, y); };
        int irregular = 0;
        for (int y = inside.top(); y < inside.bottom(); ++y) {
            for (int x = inside.left(); x < inside.right(); ++x) irregular += isDark(x, y) && isDark(x + 1, y);
        }
        EXPECT_EQ(irregular, 0) << toInt(mode);
        // A picture without shade would have no dark neighbours either, so the first two pixels
        // must differ.
        EXPECT_NE(isDark(inside.left(), inside.top()), isDark(inside.left() + 1, inside.top()));
    }
}

TEST(RoadVariants, EveryListedTileLeavesItsRoadsOpen) {
    for (const RoadVariants* table : {&forestVariants, &villageVariants, &smallVariants}) {
        for (int mask = 1; mask <= 63; ++mask) {
            const DirectionSet roads = DirectionSet::fromBits(mask);
            EXPECT_GE(table->tilesFor(roads).size(), 2U) << mask;
            for (int tile : table->tilesFor(roads)) {
                // Taking the open lanes away from the roads must leave nothing. For mask 5, bits 0
                // and 2, the tile must open both lanes and may open more.
                EXPECT_TRUE(roads.without(table->openLanes(tile)).isEmpty()) << mask << ", tile " << tile;
            }
        }
    }
}

std::vector<Tile> tilesOfCover() {
    std::vector<Tile> tiles;
    using Table = std::span<const CoverTiles>;
    for (Table table :
         {Table(tiles2d::lowCover), Table(tiles2d::highCover), Table(tiles3d::lowCover), Table(tiles3d::highCover)}) {
        for (const CoverTiles& cover : table) {
            for (int variant = 0; variant < variantCount; ++variant) tiles.push_back(cover.plain(variant));
            // Cover without road tiles has a null roadVariants, and the condition then skips the
            // loop.
            for (int tile = 0; cover.roadVariants && tile < cover.roadVariants->tileCount(); ++tile) {
                tiles.push_back(cover.withLanes(tile));
            }
        }
    }
    return tiles;
}

TEST(TerrainArt, NoCoverRoadOrWatercourseIsBlank) {
    std::vector<Tile> tiles = tilesOfCover();
    for (const RoadTiles& roads : {tiles2d::roads, tiles3d::roads}) {
        for (TerrainSheet sheet : {roads.trails, roads.secondary, roads.primary, roads.rails, roads.damagedRails}) {
            // Two tables of five sheets with 63 road patterns each add 630 tiles.
            for (int mask = 1; mask <= 63; ++mask) tiles.push_back(roads.roadCell(sheet, DirectionSet::fromBits(mask)));
        }
    }
    for (const tiles3d::LinearFeature& kind : tiles3d::linearFeatures) {
        for (tiles3d::Piece piece : tiles3d::allPieces) {
            tiles.push_back(tiles3d::piece(kind.sheet, piece, tiles3d::Flank::Left));
            tiles.push_back(tiles3d::piece(kind.sheet, piece, tiles3d::Flank::Right));
        }
    }

    const GameFolder folder;
    TerrainArt art;
    for (GroundCondition condition : {GroundCondition::Normal, GroundCondition::Snow}) {
        art.setCondition(condition);
        for (ArtScale scale : allArtScales) {
            for (const Tile& tile : tiles) {
                const QImage picture = art.sheet(tile.sheet, scale).image().copy(tile.source(scale));
                // Blank means that every byte is zero. The span reads the picture's own memory, so
                // the picture must outlive it.
                const std::span bytes(picture.constBits(), picture.sizeInBytes());
                EXPECT_TRUE(std::ranges::any_of(bytes, std::identity{}))
                    << terrainSheetFile(tile.sheet, scale, condition) << " at " << tile.cell.x() << ", "
                    << tile.cell.y();
            }
        }
    }
}

}  // namespace
}  // namespace dunmarch

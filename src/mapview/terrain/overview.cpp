/*
 * Draws the whole map, scaled to a given size, and marks on it the part shown in the window and
 * the hot spot. The terrain and its lines are painted into a cached picture, which is rebuilt here
 * only when the requested size differs from the picture's. The painter works in picture pixels:
 * the mosaic goes down first and the line layers follow, later ones covering earlier ones. The
 * markers are drawn straight onto the target each time, so they can move without a rebuild.
 */
#include <optional>

#include "mapview/map_view_overview.h"

namespace dunmarch {
namespace {

constexpr int blockSize = 4;

constexpr QRgb waterColour = qRgb(0, 128, 179);
constexpr QRgb frozenRiverColour = qRgb(175, 120, 79);

/// Paints the terrain of an overview: a mosaic of samples of the small 2D art, with lines over it.
class OverviewPainter {
public:
    OverviewPainter(const HexMap& map, const TerrainArt& art, BitmapSurface& picture)
        : map(map), art(art), picture(picture) {}

    void drawMosaic() {
        for (int x = 0; x < picture.width(); x += blockSize) {
            // Even columns of blocks sit half a block lower, echoing the stagger of the hex
            // columns in `pointOf`.
            const int columnDrop = x / blockSize % 2 == 0 ? blockSize / 2 : 0;
            for (int y = 0; y < picture.height(); y += blockSize) {
                // As x and y stay below the picture's size, the result stays inside the map. With
                // 100 columns on 200 pixels, the block at x = 4 samples column 2.
                const HexCoord hex{x * map.columns() / picture.width(), y * map.rows() / picture.height()};
                drawBlock({x, y + columnDrop}, hex);
            }
        }
    }

    void drawRoads(HexsideFeature kind, const QPen& pen) {
        BitmapSurfaceDC dc(picture);
        dc.setPen(pen);
        for (HexCoord hex : map.allHexes()) {
            // A link is drawn from the hex that has it on a leading side, so a link marked at both
            // ends is drawn once.
            for (HexDirection side : map.featureMask(hex, kind) & leadingSides) {
                if (const auto next = map.neighbor(hex, side)) dc.line(pointOf(hex), pointOf(*next));
            }
        }
    }

    void drawWatercourses(HexsideFeature kind, const QPen& pen) {
        drawHexsides(pen, [&](HexCoord hex, Neighbor next) { return map.featureMask(hex, kind).has(next.direction); });
    }

    void drawAreaBoundaries(const QPen& pen) {
        drawHexsides(pen, [&](HexCoord hex, Neighbor next) { return map.regions[hex] != map.regions[next.hex]; });
    }

private:
    // The middle of the hex's column, with even columns half a row lower than odd ones. In a 400
    // by 300 picture of 100 columns and 50 rows, hex (2, 3) lies at (10, 24) and hex (3, 3) at
    // (14, 21). Multiplying before dividing keeps the fractions of a pixel per hex from adding up.
    QPoint pointOf(HexCoord hex) const {
        const int width = picture.width();
        const int height = picture.height();
        return {(hex.x * width + width / 2) / map.columns(),
                (hex.y * height + (hex.x % 2 == 0 ? height : height / 2)) / map.rows()};
    }

    static QPoint sampleOf(const Tile& tile) {
        // The cell is in full-scale lengths but the sheet is the half-scale one, so the cell's
        // centre is halved: a 38 by 32 cell at (38, 32) gives (28, 24).
        return {(tile.cell.x() + tile.cell.width() / 2) / 2, (tile.cell.y() + tile.cell.height() / 2) / 2};
    }
    const BitmapSurface& sheetOf(const Tile& tile) const { return art.sheet(tile.sheet, ArtScale::Half); }

    Tile groundOf(HexCoord hex, Terrain terrain) const {
        if (terrain == Terrain::Water) return tiles2d::water(hexVariant(hex, variantCount));
        if (terrain == Terrain::Impassible) return tiles2d::impassible;
        return tiles2d::groundOf(terrain, map.elevationIndex(hex), hexVariant(hex, tiles2d::groundVariantCount));
    }

    /// Clear ground, water and sand have none.
    std::optional<Tile> featureOf(HexCoord hex, Terrain terrain) const {
        if (terrain == Terrain::Impassible) return tiles2d::impassible;
        const CoverTiles* cover = findCover(tiles2d::lowCover, terrain);
        if (!cover) cover = findCover(tiles2d::highCover, terrain);
        if (!cover) return std::nullopt;
        return cover->plain(hexVariant(hex, variantCount));
    }

    void drawBlock(QPoint corner, HexCoord hex) {
        const Terrain terrain = map.effectiveTerrain(hex, art.condition());
        const Tile ground = groundOf(hex, terrain);
        picture.blitFrom({corner, QSize(blockSize, blockSize)}, sheetOf(ground).image(), sampleOf(ground));

        const std::optional<Tile> feature = featureOf(hex, terrain);
        if (!feature) return;
        const bool tall = isAnyOf(terrain, Terrain::Orchard, Terrain::Impassible);
        // The feature covers only part of the 4 by 4 block, so ground stays visible in the
        // right-hand column and, unless the feature is tall, in the lower two rows.
        picture.blitFrom({corner, QSize(3, tall ? 4 : 2)}, sheetOf(*feature), sampleOf(*feature));
    }

    /// Only the slanting sides are drawn; at this size they join up well enough.
    template <class Predicate>
    void drawHexsides(const QPen& pen, Predicate hasLine) {
        BitmapSurfaceDC dc(picture);
        dc.setPen(pen);
        const int halfHex = picture.height() / (map.rows() * 2);
        for (HexCoord hex : map.allHexes()) {
            for (HexDirection side : {HexDirection::UpRight, HexDirection::DownRight}) {
                const auto next = map.neighbor(hex, side);
                if (!next || !hasLine(hex, Neighbor{side, *next})) continue;

                const QPoint centre = pointOf(hex);
                // Both sides end level with the centre, in the next column. For a centre at (10,
                // 24), `halfHex` 3 and the next column at x = 14, they run from (10, 21) and (10,
                // 27) to (14, 24).
                dc.line(centre + QPoint(0, side == HexDirection::UpRight ? -halfHex : halfHex),
                        {pointOf(*next).x(), centre.y()});
            }
        }
    }

    const HexMap& map;
    const TerrainArt& art;
    BitmapSurface& picture;
};

}  // namespace

void MapViewOverview::drawOverview(ImageDC& dc, QSize size) {
    if (size.isEmpty()) return;

    // Size is the only thing compared: a change of map, ground condition or boundary setting shows
    // up only once `overviewPicture` is replaced.
    if (overviewPicture.image().size() != size) {
        overviewPicture = BitmapSurface(size.width(), size.height());
        const bool frozen = groundCondition() == GroundCondition::Frozen;

        OverviewPainter painter(map, terrainArt(), overviewPicture);
        painter.drawMosaic();
        painter.drawRoads(HexsideFeature::Secondary, newPen(1, qRgb(206, 148, 90)));
        painter.drawRoads(HexsideFeature::Rail, newPen(1, qRgb(128, 128, 128)));
        painter.drawRoads(HexsideFeature::Primary, newPen(2, qRgb(96, 96, 96)));
        painter.drawWatercourses(HexsideFeature::Gully, newPen(1, qRgb(90, 24, 0)));
        painter.drawWatercourses(HexsideFeature::Stream, newPen(1, qRgb(66, 173, 206)));
        painter.drawWatercourses(HexsideFeature::River, newPen(2, frozen ? frozenRiverColour : waterColour));
        painter.drawWatercourses(HexsideFeature::Canal, newPen(2, waterColour));
        if (showAreaBoundaries()) painter.drawAreaBoundaries(newPen(2, Qt::yellow));
    }
    dc.drawImage(QPoint(0, 0), overviewPicture.image());
}

void MapViewOverview::drawOverviewWithMarkers(ImageDC& dc, QSize size) {
    drawOverview(dc, size);
    dc.setBrush(Qt::NoBrush);

    const QRect shown = clientRectInMap();
    const QPoint from = pixelToOverview(shown.topLeft(), size);
    // Adds the full size because the bottom-right corner of a `QRect` lies one pixel short of its
    // far edge.
    const QPoint to = pixelToOverview(shown.topLeft() + QPoint(shown.width(), shown.height()), size);
    dc.setPen(newPen(3, Qt::yellow));
    dc.rectangle(rectFromEdges(from.x(), from.y(), to.x(), to.y()));

    dc.setPen(newPen(2, Qt::red));
    dc.rectangle(QRect(pixelToOverview(hexToPixel(hotSpot), size) - QPoint(3, 3), QSize(6, 6)));
}

QPoint MapViewOverview::pixelToOverview(QPoint pixel, QSize size) const {
    return rescaled(pixel, {mapPixelWidth(), mapPixelHeight()}, size);
}

}  // namespace dunmarch

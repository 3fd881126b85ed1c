/*
 * Paints tiles at the two art scales, gathers the finished pictures by sheet file, and writes them
 * out on save. Painting must be complete by then, since the tiles decide a sheet's size.
 */
#include "terrain_art/atlas.h"

#include "common/sheet.h"

namespace dunmarch::art {

void Atlas::paint(const Tile& tile, const Painter& painter, GroundCondition condition) {
    for (ArtScale scale : allArtScales) {
        Canvas canvas(tile, scale);
        painter(canvas);
        sheets[terrainSheetFile(tile.sheet, scale, condition)].push_back({tile.source(scale), canvas.finished()});
    }
}

void Atlas::save() const {
    for (const auto& [fileName, tiles] : sheets) {
        // Begins at the origin, so that width and height count from the sheet's corner even if no
        // tile lies there.
        QRect bounds(0, 0, 1, 1);
        for (const PaintedTile& tile : tiles) bounds |= tile.place;

        Sheet sheet(bounds.width(), bounds.height());
        for (const PaintedTile& tile : tiles) {
            sheet.paint(tile.place, [&](QPainter& painter) { painter.drawImage(QPoint(0, 0), tile.picture); });
        }
        sheet.saveKeyed(QString::fromStdString(mapArtFolder + fileName));
    }
}

}  // namespace dunmarch::art

/*
 * Gives the drawing code its common colours, a sheet divided into square cells, and the entry
 * points that fill such sheets. Functions that take a `CellSheet` paint into the caller's sheet,
 * whereas those returning a `Sheet` or an image hand over a result of their own. Drawing through
 * `paintCell` uses the same coordinates at every cell size.
 */
#pragma once

#include <QPainter>

#include "common/sheet.h"
#include "mapview/units/symbol_sheets.h"
#include "model/base/nationality.h"

namespace dunmarch::art {

// The palette that all markers share.
inline constexpr QRgb printBlack = 0xff16161a;
// The colours carry full alpha in their top byte, because some are written straight into images,
// where a zero there would make the pixel transparent.
inline constexpr QRgb paperWhite = 0xfff8f5ea;
inline constexpr QRgb signalRed = 0xffd92b22;
inline constexpr QRgb signalYellow = 0xffffdf2e;
inline constexpr QRgb signalGreen = 0xff2fa548;
inline constexpr QRgb earthBrown = 0xff7a5230;
inline constexpr QRgb bridgeBlue = 0xff7fe0ff;
inline constexpr QRgb concreteGrey = 0xffb4b4ac;
inline constexpr PerSide<QRgb> sideColours{0xff3272c4, 0xffc4402e};

/// A sheet of square cells. Every cell is painted as if it were `symbolCellSize` pixels wide.
class CellSheet : public Sheet {
public:
    CellSheet(int rows, int cellSize, int columns = symbolCellsPerRow)
        : Sheet(columns * cellSize, rows * cellSize), size(cellSize) {}

    int cellSize() const { return size; }

    void paintCell(int cell, const std::function<void(QPainter&)>& draw) {
        paint(symbolCellRect(cell, size), [&](QPainter& painter) {
            // A cell twice `symbolCellSize` wide gets scale 2, so an oval with radius 9 is painted
            // 36 pixels wide; cosmetic pens keep their width.
            const double scale = static_cast<double>(size) / symbolCellSize;
            painter.scale(scale, scale);
            draw(painter);
        });
    }
    /// Pixel for pixel.
    void placeInCell(int cell, const QImage& picture, QPoint corner = {}) {
        // Nothing is scaled here, so the picture must already suit the cell size, and `corner`
        // counts real pixels.
        paint(symbolCellRect(cell, size), [&](QPainter& painter) { painter.drawImage(corner, picture); });
    }

private:
    int size;
};

// Each fills its cells of a general sheet.
void drawMapSymbols(CellSheet& sheet, SymbolScale scale);
void drawIcons(CellSheet& sheet);
void drawMarkers2D(CellSheet& sheet, SymbolScale scale);
void drawMarkers3D(CellSheet& sheet);
void drawFigures(CellSheet& sheet);

/// One whole cell.
QImage mapSymbolCell(Symbol symbol, SymbolScale scale);

Sheet nationSheet2D(Nationality nationality, SymbolScale scale);
Sheet nationSheet3D(Nationality nationality, int cellSize);
Sheet nationCounters3D(Nationality nationality, int counterSize);
Sheet blankCounter3D(int counterSize);

Sheet explosionSheet(int frameSize);
Sheet firingSheet(int frameSize);

}  // namespace dunmarch::art

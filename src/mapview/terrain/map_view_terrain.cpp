/*
 * Holds the display switches, fonts and symbol sheets of a map window and redraws when they
 * change. The setters store a value and then redraw either the whole view or just the hexes
 * touched, while a timer flips the hot spot on and off. One symbol bitmap is shared by the windows
 * through a counted static, which is emptied when the last window is destroyed.
 */
#include "mapview/map_view_terrain.h"

#include <chrono>

#include "mapview/units/symbol_sheets.h"

namespace dunmarch {
namespace {

constexpr std::chrono::milliseconds blinkPeriod{500};

struct SharedSymbols {
    MaskedBitmap bitmap;
    /// They are kept while any map window lives.
    int windowCount = 0;
};

SharedSymbols& sharedSymbols() {
    static SharedSymbols symbols;
    return symbols;
}

}  // namespace

const MaskedBitmap& sharedSymbolBitmap() {
    return sharedSymbols().bitmap;
}

// The sheets stand in the order of the ViewMode values, because symbolSheet() uses the mode as
// index; the fonts go from small to large for drawMapText().
MapViewTerrain::MapViewTerrain(const HexMap& map, QWidget* parent)
    : MapViewGeometry(map, parent),
      symbolSheets{loadSheet(symbols3DFiles.full), loadSheet(symbols2DLargeFile), loadSheet(symbols2DSmallFile),
                   loadSheet(symbols3DFiles.half)},
      fonts{newFont("Arial", 16), newFont("Arial", 18, QFont::Bold), newFont("Arial", 24, QFont::Bold),
            newFont("Arial", 36, QFont::Bold)} {
    SharedSymbols& shared = sharedSymbols();
    // The old count is read before the assignment replaces the whole struct.
    shared = {loadMaskedSheet(symbols2DLargeFile), shared.windowCount + 1};

    createSecondBackSurface();
    connect(&blinkTimer, &QTimer::timeout, this, &MapViewTerrain::blink);
    blinkTimer.setTimerType(Qt::PreciseTimer);
    blinkTimer.start(blinkPeriod);
}

MapViewTerrain::~MapViewTerrain() {
    if (--sharedSymbols().windowCount == 0) sharedSymbols() = {};
}

void MapViewTerrain::reset() {
    dropOverview();
    hotSpot = dropHex = {0, 0};
    viewReady = false;
    lastClientSize = {0, 0};
    updateScrollRanges();
    viewReady = true;
    compassHex = {1, 1};
    redrawAll();
}

void MapViewTerrain::setHotSpot(HexCoord hex) {
    // The old hex is copied first, as moveHotSpot() overwrites it, and both are redrawn so that
    // the mark leaves the old one.
    if (const HexCoord previous = hotSpot; hex != previous) {
        moveHotSpot(hex);
        redrawHex(previous);
    }
    redrawHex(hotSpot);
}

void MapViewTerrain::moveHotSpot(HexCoord hex) {
    hotSpot = hex;
    hotSpotShown = true;
}

void MapViewTerrain::blink() {
    hotSpotShown = !hotSpotShown;
    redrawHex(hotSpot);
}

void MapViewTerrain::setHexOutlines(bool on) {
    hexOutlinesOn = on;
    redrawAll();
}

void MapViewTerrain::setMapContours(bool on) {
    contoursOn = on;
    redrawAll();
}

void MapViewTerrain::setAreaBoundaries(bool on) {
    areaBoundariesOn = on;
    // The outline, contour and label switches leave the overview alone; this one drops it, as a
    // change of ground condition does.
    dropOverview();
    redrawAll();
}

void MapViewTerrain::setAltLabelStyle(bool on) {
    altLabelsOn = on;
    redrawAll();
}

void MapViewTerrain::setLocationsMode(bool on) {
    locationsOn = on;
    if (on) {
        const int column = columnPosition() + 1;
        // An odd column stands half a row higher, so it takes the next row down: with
        // rowPosition() at 6, column 5 gives row 7 and column 4 gives row 6.
        compassHex = {column, std::max(rowPosition() + column % 2, 1)};
    }
    redrawAll();
}

void MapViewTerrain::setBlinkHotSpot(bool on) {
    if (on) return blinkTimer.start(blinkPeriod);

    blinkTimer.stop();
    // The timer may stop in the dark half of a blink, so the mark is turned on again.
    hotSpotShown = true;
    redrawHex(hotSpot);
}

void MapViewTerrain::setGroundCondition(GroundCondition condition, Redraw redraw) {
    // An unchanged condition ends here even with Redraw::Now, so nothing is redrawn.
    if (condition == groundCondition()) return;

    art.setCondition(condition);
    dropOverview();
    if (redraw == Redraw::Now) redrawAll();
}

const BitmapSurface& MapViewTerrain::symbolSheet(ViewMode mode) const {
    return symbolSheets[toInt(isBelow(mode, std::ssize(symbolSheets)) ? mode : ViewMode::Normal2D)];
}

int MapViewTerrain::symbolCellWidth() const {
    if (!isBelow(viewMode(), std::ssize(symbolSheets))) return 0;
    return viewMode() == ViewMode::ZoomOut3D ? symbolCellSize / 2 : symbolCellSize;
}

void MapViewTerrain::drawMapText(QPainter& dc, QPoint point, std::string_view text) const {
    switch (viewMode()) {
        case ViewMode::Normal3D: dc.setFont(fonts[3]); break;
        case ViewMode::ZoomOut3D: dc.setFont(fonts[2]); break;
        case ViewMode::Normal2D: dc.setFont(fonts[1]); break;
        default: dc.setFont(fonts[0]); break;
    }
    const Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignBaseline;
    // Three shifted black copies form an outline; the white text must come last, or they would
    // cover it.
    for (QPoint offset : {QPoint(1, 1), QPoint(-1, 1), QPoint(0, -1)}) {
        drawTextAt(dc, point + offset, text, Qt::black, alignment);
    }
    drawTextAt(dc, point, text, Qt::white, alignment);
}

}  // namespace dunmarch

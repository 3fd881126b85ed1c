// Hex outlines, contours, area boundaries, place names and the compass.

#include <algorithm>
#include <string>

#include "mapview/map_view_terrain.h"
#include "mapview/units/symbol_sheets.h"

namespace dunmarch {
namespace {

constexpr QRgb outlineColour2D = qRgb(99, 99, 99);
constexpr QRgb outlineColour3D = qRgb(0, 0, 0);
constexpr QRgb contourColour = qRgb(115, 74, 0);

constexpr std::array labelColours{qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(0, 102, 0)};
constexpr int labelPadding = 5;

/// By the map's orientation, then by direction.
constexpr std::array<std::array<const char*, directionCount>, HexMap::orientationCount> compassPoints{{
    {"N", "NE", "SE", "S", "SW", "NW"},
    {"NE", "SE", "S", "SW", "NW", "N"},
    {"E", "SE", "SW", "W", "NW", "NE"},
    {"SE", "S", "SW", "NW", "N", "NE"},
    {"S", "SW", "NW", "N", "NE", "SE"},
    {"SW", "NW", "N", "NE", "SE", "S"},
    {"W", "NW", "NE", "E", "SE", "SW"},
    {"NW", "N", "NE", "SE", "S", "SW"},
}};

constexpr Qt::Alignment onBaseline = Qt::AlignLeft | Qt::AlignBaseline;

/// A label in a colour without a name is written in that of its frame or halo.
QColor labelColour(int colour, QColor otherwise) {
    return colour >= 0 && colour < std::ssize(labelColours) ? QColor(labelColours[colour]) : otherwise;
}

}  // namespace

void MapViewTerrain::drawHexOutlines(HexRect block) {
    SurfaceDC dc(*this, BackSurface::First);
    dc.setPen(newPen(1, is3D() ? outlineColour3D : outlineColour2D));
    for (HexCoord hex : block) {
        dc.polyline(outlinePolyline(hex).points());
        if (const BottomEdge edge = bottomEdge(hex); edge.isOwn) dc.line(edge.left, edge.right);
    }
}

void MapViewTerrain::drawContours(HexRect block) {
    SurfaceDC dc(*this, BackSurface::First);
    dc.setPen(newPen(2, contourColour));
    for (HexCoord hex : block) {
        const HexOutline outline = outlinePolyline(hex);
        // `steps[i]` belongs to the segment from corner i to corner i + 1, so an outline of fewer
        // than two corners draws nothing here.
        for (int i = 0; i + 1 < outline.count; ++i) {
            if (outline.steps[i]) dc.line(outline.corners[i], outline.corners[i + 1]);
        }
        if (const BottomEdge edge = bottomEdge(hex); edge.isOwn && edge.stepsDown) dc.line(edge.left, edge.right);
    }
}

void MapViewTerrain::drawAreaBoundaries(HexRect block) {
    SurfaceDC dc(*this, BackSurface::First);
    dc.setPen(newPen(2, Qt::yellow));
    for (HexCoord hex : block) {
        // Walking only the three leading sides visits a pair of neighbours once. A boundary on one
        // of the other three sides is drawn from the hex across it, provided that the block
        // includes that hex.
        for (HexDirection side : leadingSides) {
            const auto next = map.neighbor(hex, side);
            if (!next || map.regions[*next] == map.regions[hex]) continue;

            const auto corners = hexagonPoints(hex);
            // Side i runs from corner i to corner i + 1. The leading sides have indices 0 to 2, so
            // no wrap-around is needed.
            dc.line(corners[directionIndex(side)], corners[directionIndex(side) + 1]);
        }
    }
}

void MapViewTerrain::drawPlaceNames(ImageDC& dc) {
    drawCompass(dc, compassHex);

    // The text of a place just outside the window may reach into it.
    const QSize size = clientSize();
    // Reaches one window size beyond each edge: with a client rectangle 800 wide at x = 1000,
    // labels from x = 200 to x = 2600 are kept.
    const QRect band = clientRectInMap().adjusted(-size.width(), -size.height(), size.width() + 1, size.height() + 1);
    for (const MapLabel& label : map.labels) {
        if (band.contains(labelToPixel(label))) drawLabel(dc, label);
    }
}

void MapViewTerrain::drawLabel(ImageDC& dc, const MapLabel& label) const {
    // Zooming out takes the font one index lower; a label of size 0 then comes to -1 and is left
    // out.
    const int fontIndex = std::clamp(label.size, 0, MapLabel::sizeCount - 1) - (isZoomedOut() ? 1 : 0);
    if (fontIndex < 0) return;

    // The "+" marks the place.
    const LabelAlignment alignment = std::clamp(label.alignment, LabelAlignment::Right, LabelAlignment::Left);
    std::string text{std::string_view(label.text)};
    if (alignment == LabelAlignment::Right) text.insert(0, "+ ");
    if (alignment == LabelAlignment::Left) text.append(" +");

    dc.setFont(fonts[fontIndex]);
    const QSize extent = textExtent(dc, text);
    // The alignment's value moves the start left by that many half widths. For a text 60 wide, 0
    // starts at the place, 1 starts 30 before it and 2 ends there. The "+" was added before
    // measuring, so it counts in the width.
    const QPoint start = labelToPixel(label) - QPoint(extent.width() * toInt(alignment) / 2, 0);
    if (altLabelsOn) {
        // Four white copies, one pixel off along each diagonal, form the halo; the text itself
        // must come after them.
        for (QPoint shift : {QPoint(1, -1), QPoint(-1, -1), QPoint(1, 1), QPoint(-1, 1)}) {
            drawTextAt(dc, start + shift, text, Qt::white, onBaseline);
        }
    } else {
        dc.setPen(newPen(1, Qt::black));
        // `start` lies on the baseline. A text of 60 by 16 gets a frame of 70 by 24, from 16 above
        // the baseline to 8 below it.
        dc.rectangle(QRect(start - QPoint(labelPadding, extent.height()),
                           extent + QSize(2 * labelPadding, extent.height() / 2)));
    }
    drawTextAt(dc, start, text, labelColour(label.colour, altLabelsOn ? Qt::white : Qt::black), onBaseline);
}

void MapViewTerrain::drawCompass(ImageDC& dc, HexCoord hex) const {
    if (viewMode() != ViewMode::Normal2D || !map.contains(hex)) return;

    const QRect rose = symbolCellRect(cell2D::compass);
    const QPoint corner = hexToPixel(hex) - QPoint(rose.width() / 2, rose.height() / 2);
    sharedSymbolBitmap().draw(dc, {corner, rose.size()}, rose.topLeft());

    dc.setFont(fonts[1]);
    // An orientation outside the table is clamped to its first or last row.
    const auto& points = compassPoints[std::clamp(map.orientation, 0, HexMap::orientationCount - 1)];
    for (const auto [direction, next] : map.neighbors(hex)) {
        const char* text = points[directionIndex(direction)];
        const QSize extent = textExtent(dc, text);
        const QPoint half(extent.width() / 2, extent.height() / 2);
        const QPoint centre = hexToPixel(next);
        dc.setPen(newPen(1, Qt::black));
        // For a text of 20 by 16 around (100, 100), the frame starts at (88, 92) and is 24 by 20,
        // while the baseline starts at (90, 108).
        dc.rectangle(QRect(centre - half - QPoint(2, 0), extent + QSize(4, extent.height() / 4)));
        drawTextAt(dc, centre + QPoint(-half.x(), half.y()), text, Qt::black, onBaseline);
    }
}

}  // namespace dunmarch

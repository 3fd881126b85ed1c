#pragma once

#include <QPolygon>
#include <array>
#include <span>
#include <vector>

#include "mapview/terrain/terrain_sheets.h"
#include "model/map/hex_map.h"
#include "platform/direct_draw_window.h"

namespace dunmarch {

/// Any other value is drawn with the sizes of `Normal2D`.
enum class ViewMode { Normal3D, Normal2D, ZoomOut2D, ZoomOut3D };

/// The upper outline of a hex as far as it is seen, from left to right.
struct HexOutline {
    static constexpr int maxPoints = 6;

    std::span<const QPoint> points() const { return std::span(corners).first(count); }

    std::array<QPoint, maxPoints> corners;
    /// For the segment from each point to the next: the ground steps there.
    std::array<bool, maxPoints> steps{};
    int count = 0;
};

struct BottomEdge {
    QPoint left;
    QPoint right;
    /// The hex below is lower.
    bool stepsDown = false;
    /// This hex draws the edge, since no hex below does.
    bool isOwn = false;
};

/// The lowest layer of the map window: where hexes lie on the picture of the whole map, in each view mode. All
/// coordinates are pixels of that picture ("map pixels"). A hex that is off the map counts as lying at level 0.
class MapViewGeometry : public DirectDrawWindow {
public:
    explicit MapViewGeometry(const HexMap& map, QWidget* parent = nullptr);

    const HexMap& map;

    ViewMode viewMode() const { return currentMode; }
    bool is3D() const { return isAnyOf(currentMode, ViewMode::Normal3D, ViewMode::ZoomOut3D); }
    bool isZoomedOut() const { return isAnyOf(currentMode, ViewMode::ZoomOut2D, ViewMode::ZoomOut3D); }
    ArtScale artScale() const { return isZoomedOut() ? ArtScale::Half : ArtScale::Full; }
    /// A length given for the normal scale, in the current one.
    int zoomHalf(int length) const { return scaled(length, artScale()); }
    QPoint zoomHalf(QPoint offset) const { return {zoomHalf(offset.x()), zoomHalf(offset.y())}; }

    int rowHeight() const { return metrics.rowHeight; }
    int halfRowHeight() const { return metrics.halfRowHeight; }
    int columnStep() const { return metrics.columnStep; }
    int halfColumnStep() const { return metrics.halfColumnStep; }
    /// Half the length of a hex's top edge.
    int edgeHalfWidth() const { return metrics.edgeHalfWidth; }
    /// How far each elevation level raises a hex.
    int elevationStep() const { return metrics.elevationStep; }
    int topMargin() const { return metrics.topMargin; }

    int mapPixelWidth() const { return columnStep() * (map.columns() + 1); }
    int mapPixelHeight() const { return rowHeight() * (map.rows() + 1) + topMargin(); }
    /// The map pixels that the window shows.
    QRect clientRectInMap() const { return clientRect().translated(scrollOffset()); }

    /// The centre of the hex, raised by its elevation.
    QPoint hexToPixel(HexCoord hex) const {
        const int columnDrop = hex.x % 2 == 1 ? halfRowHeight() : rowHeight();
        return {columnStep() * (hex.x + 1), columnDrop + hex.y * rowHeight() + topMargin() - lift(hex)};
    }
    QPoint labelToPixel(const MapLabel& label) const;
    /// Always a hex of the map.
    HexCoord pixelToHex(QPoint pixel) const;
    /// The hexes whose pictures may reach into the rectangle.
    HexRect visibleHexRange(const QRect& rect) const;

    /// Clockwise from the top-left corner, and closed.
    std::array<QPoint, 7> hexagonPoints(HexCoord hex) const;
    /// The top and front faces of a raised hex, closed.
    QPolygon hexPrismPoints(HexCoord hex) const;
    /// The hexagon in 3D, a square in 2D; closed.
    QPolygon hexPolygon(HexCoord hex) const;
    QPolygon hexPolygonInset(HexCoord hex) const;
    /// Where the figures of a hex stand, by `directionIndex`.
    std::array<QPoint, directionCount> markerPolygon(HexCoord hex) const;
    /// These two need a hex on the map.
    HexOutline outlinePolyline(HexCoord hex) const;
    BottomEdge bottomEdge(HexCoord hex) const;

    /// How many levels the neighbour lies above the hex; 0 when there is none.
    int rise(HexCoord hex, HexDirection side) const;

protected:
    /// Neither scrolls nor draws.
    void storeViewMode(ViewMode mode);

private:
    /// Fixed by the art. The halves are rounded as the tiles need them.
    struct Metrics {
        int rowHeight;
        int halfRowHeight;
        int columnStep;
        int halfColumnStep;
        int edgeHalfWidth;
        int elevationStep;
        /// How far each level of a higher hex in front pulls the end of an outline back.
        int liftPerLevelX;
        int liftPerLevelY;
        int topMargin;
    };

    int lift(HexCoord hex) const { return map.contains(hex) ? map.elevationIndex(hex) * elevationStep() : 0; }

    ViewMode currentMode = ViewMode::Normal2D;
    Metrics metrics{};
};

/// The order of the 3D views: row by row, and in each row the odd columns before the even ones that lie in front.
std::vector<HexCoord> backToFront(HexRect block);

}  // namespace dunmarch

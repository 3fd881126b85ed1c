#pragma once

#include <bitset>
#include <span>

#include "mapview/map_view_units.h"

namespace dunmarch {

/// The layer of the map window that draws the units and markers of the 3D views, as piles of counters or as figures,
/// and the dots of the overview.
///
/// Units are named by their index in the stack, from 0 at the top.
class MapViewCounters : public MapViewUnits {
public:
    explicit MapViewCounters(GameState& state, QWidget* parent = nullptr);

    void reset() override;
    /// Also clears the selection.
    void setHotSpot(HexCoord hex) override { markSelectionAndSetHotSpot(hex, {}); }

    /// Piles of counters in place of figures.
    bool counters3D() const { return countersOn; }
    bool unitBasesShown() const { return basesOn; }
    void set3DCounters(bool on);
    void setUnitBasesShown(bool on);

    /// Which units of the hot spot stand on a selected base.
    void setSelectedUnits(std::span<const int> indexes);
    void clearSelectedUnits() { selectedPositions.reset(); }

    void drawOverview(ImageDC& dc, QSize size) override;
    /// Writes what the window shows as a `.bmp` file.
    bool saveSnapshot(std::string_view path) const;

protected:
    void drawUnits(HexRect block) override;
    int reachAboveHex(HexCoord hex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    void markSelectionAndSetHotSpot(HexCoord hex, std::span<const int> indexes);
    /// Without drawing.
    void markSelectionAndMoveHotSpot(HexCoord hex, std::span<const int> indexes);

    /// Where a figure stands that is at this edge of the hex; the centre for no edge.
    QPoint standingPoint(HexCoord hex, HexDirection edge) const;

private:
    static constexpr int markablePositions = 8;

    /// For the hex that is, or is about to be, the hot spot.
    void markSelection(HexCoord hex, std::span<const int> indexes);
    int liftedCounters(HexCoord hex) const;
    bool showsPiles() const { return is3D() && countersOn; }

    // units/units_3d.cpp
    void draw3DHex(HexCoord hex);
    void drawFieldworks(HexCoord hex);
    void drawHazard(int cell, HexCoord hex);
    void drawPlainBase(QPoint centre);
    void drawUnidentifiedMarker(HexCoord hex);
    void drawOwnedMarkers(HexCoord hex);
    void drawFigures(HexCoord hex);
    void drawFigureAt(HexCoord hex, HexDirection edge);
    void drawFigure(const HexUnit& unit, int index, HexCoord hex);
    void drawPile(HexCoord hex);
    void drawCounterValues(const HexUnit& unit, QPoint centre);

    // units/overview_dots.cpp
    bool hasUnitDot(HexCoord hex) const;
    void drawOverviewDots(ImageDC& dc, QSize size) const;
    void drawOrganizationRing(ImageDC& dc, QSize size) const;
    QPoint dotCentre(HexCoord hex, QSize size) const { return pixelToOverview(hexToPixel(hex), size); }

    PerArtScale<NationSheets> nationCounters;
    PerArtScale<BitmapSurface> blankCounters;
    /// For the values of objectives.
    PerArtScale<QFont> labelFonts;
    QFont counterFont;

    bool countersOn = true;
    bool basesOn = true;
    std::bitset<markablePositions> selectedPositions;
    /// How many counters the player has lifted off the hot spot's pile by clicking on it.
    int cycleIndex = 0;
};

}  // namespace dunmarch

#pragma once

#include "mapview/map_view_overview.h"
#include "model/map/pair_list.h"
#include "platform/callback.h"

namespace dunmarch {

enum class ScrollGoal {
    /// Scrolls only as far as it takes to have the hex in the middle half of the window.
    InView,
    Centred
};

/// Which hex is in the middle of the window after the view mode has changed.
enum class ViewCentre { HotSpot, Unchanged };

/// The layer of the map window that turns the mouse into hexes, and scrolls to them.
class MapViewInput : public MapViewOverview {
public:
    explicit MapViewInput(const HexMap& map, QWidget* parent = nullptr);

    bool beepOnError = true;
    /// `scrollToHex` moves a column or a row at a time.
    bool smoothScroll = true;

    /// After every left press, which has moved `hotSpot`.
    Callback clickListener;
    Callback doubleClickListener;
    /// After a right press on `dropHex`.
    Callback rightClickListener;
    /// The left button went down on `hotSpot` and came up on `dropHex`, another hex.
    Callback dragListener;

    void scrollToHex(HexCoord hex, ScrollGoal goal = ScrollGoal::InView);
    /// Centres and selects the hex at a map pixel.
    void jumpToMapPoint(QPoint point);
    void setViewMode(ViewMode mode, ViewCentre centre = ViewCentre::HotSpot);

    void redrawHexList(const PairList& hexes);
    /// Two hexes in every direction, keeping the terrain.
    void redrawHexArea(HexCoord hex) { redrawArea(hex, TerrainLayer::Keep); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    HexCoord hexUnder(const QMouseEvent& event) const;

    // For the current view mode.
    const MaskedBitmap& explosionSheet() const { return explosionSheets[effectScale()]; }
    const MaskedBitmap& firingSheet() const { return firingSheets[effectScale()]; }

private:
    ArtScale effectScale() const { return is3D() ? artScale() : ArtScale::Full; }
    HexCoord positionThatShows(HexCoord hex) const;

    bool buttonDown = false;
    PerArtScale<MaskedBitmap> explosionSheets;
    PerArtScale<MaskedBitmap> firingSheets;
};

}  // namespace dunmarch

#pragma once

#include <utility>
#include <vector>

#include "mapview/map_view_animation.h"

namespace dunmarch {

/// Which hexes are left bright while all others are shaded.
enum class ShadeMode {
    Off,
    Visible,
    CommandRange,
    Target,
    MaximumRange,
    Reachable,
    SamCoverage,
    AirStrikeLimits,
    Protected,
};

/// The map window. This, its top layer, draws what concerns the battle as a whole: the markers of fire and assault,
/// move marks, the computer opponent's orders, and shading.
class MapView : public MapViewAnimation {
public:
    using MapViewAnimation::MapViewAnimation;

    /// Also turns shading off.
    void reset() override;
    void setHotSpot(HexCoord hex) override { setHotSpotAndSelection(hex, {}); }
    /// The indexes count from 0 at the top of the stack.
    void setHotSpotAndSelection(HexCoord hex, std::span<const int> indexes);

    // --- Shading (units/shading.cpp)

    ShadeMode shadeMode() const { return shading; }
    /// Choosing the present mode turns shading off. `CommandRange`, `Target` and `MaximumRange` are not drawn until
    /// `setShadeSource` follows, nor `Reachable` until `setReachableHexes`.
    void setShadeMode(ShadeMode mode);
    void setShadeSource(const HexUnit& unit, HexCoord hex);
    void setReachableHexes(PairList hexes);
    bool isShaded(HexCoord hex) const;

    // --- Fire and assault

    /// Does not redraw.
    void setShowAssaultMarker(bool on) { assaultMarkerShown = on; }
    /// In 2D, shows the target and the line of fire at once.
    void showActionMarkers();
    void redrawFireLine();
    /// Either hex may be `noHex`.
    void redrawLineBetween(HexCoord from, HexCoord to);
    /// Where the map last drew the hex that blocked a line of sight, or `noHex`; forgotten once taken. A later test of
    /// sight may have cleared the battle's blocking hex while the mark still stands there.
    HexCoord takeBlockingMark() { return std::exchange(blockingMark, noHex); }

protected:
    void drawLayers(const QRect& rect, TerrainLayer terrain) override;

private:
    struct SamSite {
        HexCoord hex;
        Side side;
        int radius;
    };

    void drawActionMarkers();
    void drawMoveMarks();
    void drawAiOrders();
    bool isLineOnMap(HexCoord from, HexCoord to) const;
    QPoint lineEnd(HexCoord hex, HexDirection edge) const {
        return is3D() ? standingPoint(hex, edge) : hexToPixel(hex);
    }

    void drawShading(HexRect block);
    void findSamSites();
    bool isVisibleFromHotSpot(HexCoord hex) const;
    bool isInCommandRange(const PlacedUnit& hq, HexCoord hex) const;
    bool isInMaximumRange(const PlacedUnit& firer, HexCoord hex) const;
    bool lacksSamCoverage(HexCoord hex) const;
    bool isAtAirStrikeLimit(HexCoord hex) const;
    bool isProtected(HexCoord hex) const;

    ShadeMode shading = ShadeMode::Off;
    std::optional<PlacedUnit> shadeSource;
    PairList reachableHexList;
    /// As they were when their shading was chosen.
    std::vector<SamSite> samSites;
    bool assaultMarkerShown = true;
    HexCoord blockingMark = noHex;
};

}  // namespace dunmarch

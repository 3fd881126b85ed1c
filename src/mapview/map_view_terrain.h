#pragma once

#include <QFont>
#include <QTimer>

#include "mapview/map_view_geometry.h"
#include "mapview/terrain/terrain_art.h"
#include "mapview/terrain/terrain_tiles.h"
#include "platform/drawing/masked_bitmap.h"

namespace dunmarch {

/// Whether a redraw paints the terrain anew, or only composes what lies over it.
enum class TerrainLayer { Keep, Rebuild };

/// "Map/2DSymbolsLg.bmp", which the status bar, the lists and the information panel draw from as well. Empty while
/// there is no map window.
const MaskedBitmap& sharedSymbolBitmap();

/// The layer of the map window that draws the battlefield and keeps the hot spot. The first back surface holds the
/// terrain; the second, which is shown, a copy of it with all that the higher layers draw. Rectangles are in map
/// pixels.
///
/// The constructor loads the art.
class MapViewTerrain : public MapViewGeometry {
public:
    explicit MapViewTerrain(const HexMap& map, QWidget* parent = nullptr);
    ~MapViewTerrain() override;

    /// The selected hex.
    HexCoord hotSpot;
    /// Of the last button release or right click.
    HexCoord dropHex;

    /// For a battle that has just been loaded.
    virtual void reset();
    virtual void setHotSpot(HexCoord hex);
    /// Without drawing.
    void moveHotSpot(HexCoord hex);

    // --- Options. Each redraws what it changes.

    bool showHexOutlines() const { return hexOutlinesOn; }
    bool showContours() const { return contoursOn; }
    bool showAreaBoundaries() const { return areaBoundariesOn; }
    bool altLabelStyle() const { return altLabelsOn; }
    bool blinkHotSpot() const { return blinkTimer.isActive(); }
    GroundCondition groundCondition() const { return art.condition(); }

    void setHexOutlines(bool on);
    void setMapContours(bool on);
    void setAreaBoundaries(bool on);
    void setAltLabelStyle(bool on);
    void setLocationsMode(bool on);
    void setBlinkHotSpot(bool on);
    enum class Redraw { Later, Now };
    /// Does nothing when the condition is the present one.
    void setGroundCondition(GroundCondition condition, Redraw redraw);

    // --- Redrawing and scrolling (terrain/rendering.cpp)

    void redrawAll() override { redrawAll(TerrainLayer::Rebuild); }
    void redrawAll(TerrainLayer terrain);
    /// After a change to the hex's units or markers.
    void redrawHex(HexCoord hex);
    /// Two hexes in every direction.
    void redrawArea(HexCoord hex, TerrainLayer terrain);
    /// Renders and presents.
    void redrawRect(const QRect& rect, TerrainLayer terrain);
    /// Draws on the back surfaces without presenting.
    void renderRect(const QRect& rect, TerrainLayer terrain);

    /// Also scrolls to centre the hot spot.
    void updateScrollRanges();
    /// The columns and rows that the window shows in full.
    MapSize visibleCells() const;
    /// The scroll position that puts the hex nearest to the middle of the window.
    HexCoord centringPosition(HexCoord hex) const;
    void changeViewMode(ViewMode mode, HexCoord centre);

protected:
    /// Draws all that lies in the rectangle, which is the clip. An override calls this first, then draws on the second
    /// back surface.
    virtual void drawLayers(const QRect& rect, TerrainLayer terrain);
    virtual void drawPlaceNames(ImageDC& dc);
    /// Forgets any picture made from the terrain.
    virtual void dropOverview() {}
    /// How far above its centre what is drawn for the hex may reach, and so how high the redraw of the hex goes.
    virtual int reachAboveHex(HexCoord /*hex*/) const { return rowHeight(); }

    // What the battle has done to the terrain.
    virtual bool showsTrench(HexCoord /*hex*/) const { return false; }
    virtual bool isRailDamaged(HexCoord /*hex*/) const { return false; }
    /// A bridge is down, or a ditch filled.
    virtual bool isHexsideDamaged(HexCoord /*hex*/, HexDirection /*side*/) const { return false; }
    virtual DirectionSet antiTankDitchSides(HexCoord /*hex*/) const { return {}; }
    virtual bool isBridgeDamaged(HexCoord /*hex*/) const { return false; }
    virtual bool isRubble(HexCoord /*hex*/) const { return false; }

    void resizeEvent(QResizeEvent* event) override;
    void shiftBackSurfacesHorizontally(int dx) override;
    void shiftBackSurfacesVertically(int dy) override;

    // --- For the higher layers. All pictures go to the second back surface.

    /// Of the current view mode, or of another.
    const BitmapSurface& symbolSheet() const { return symbolSheet(viewMode()); }
    const BitmapSurface& symbolSheet(ViewMode mode) const;
    /// Cells are square.
    int symbolCellWidth() const;

    /// One centred line of outlined white text over the map, in the view mode's size, with its baseline at `point`.
    void drawMapText(QPainter& dc, QPoint point, std::string_view text) const;

    /// Clips for `ScopedClip`: the hex itself, for both surfaces, or the space that a pile of counters takes above it,
    /// for the second alone; both less what higher ground in front hides.
    QRegion hexClip(HexCoord hex) const;
    QRegion hexAreaClip(HexCoord hex) const;
    bool hasRaisedFrontNeighbor(HexCoord hex) const;

    void drawShadeTile(HexCoord hex);
    /// The near side of a bridge across a water hex, in 2D or 3D. Nothing on land, or but for the `leadingSides`.
    void drawBridgeFront(HexCoord hex, HexDirection direction);
    void drawImprovedPosition3D(HexCoord hex);
    void drawObstacles3D(HexCoord hex) { drawFieldwork(tiles3d::Fieldwork::Obstacles, hex, BackSurface::Second); }
    void drawBunker3D(HexCoord hex) { drawFieldwork(tiles3d::Fieldwork::Bunker, hex, BackSurface::Second); }
    void drawPillbox3D(HexCoord hex) { drawFieldwork(tiles3d::Fieldwork::Pillbox, hex, BackSurface::Second); }

    const TerrainArt& terrainArt() const { return art; }
    /// One tick of the blink timer.
    void blink();

private:
    // terrain/rendering.cpp
    void renderTerrain(const QRect& rect);
    void renderExposed(const QRect& clientStrip);
    void drawHotSpotOutline();
    QRegion withoutRaisedFront(QRegion region, HexCoord hex) const;

    // terrain/tiles.cpp
    Terrain terrainAt(HexCoord hex) const { return map.effectiveTerrain(hex, groundCondition()); }
    DirectionSet sidesWith(HexCoord hex, HexsideFeature feature) const {
        return map.effectiveFeatureMask(hex, feature, groundCondition());
    }
    DirectionSet roadMask(HexCoord hex) const;
    Repair bridgeRepair(HexCoord hex) const { return isBridgeDamaged(hex) ? Repair::Damaged : Repair::Intact; }
    std::optional<HexDirection> bridgeAcrossWater(HexCoord hex) const;
    void drawTile(const Tile& tile, HexCoord hex, BackSurface target = BackSurface::First);
    void drawCover(std::span<const CoverTiles> table, HexCoord hex);
    void drawRoadTiles(const RoadTiles& tiles, HexCoord hex);
    void drawRailTile(const RoadTiles& tiles, HexCoord hex);

    // terrain/tiles_2d.cpp
    void drawTiles2D(HexRect block);
    void drawGround2D(HexCoord hex);
    void drawHexsideFeatures2D(HexCoord hex);
    void drawRoads2D(HexCoord hex);
    void drawDamageMarkers2D(HexCoord hex);
    void drawFeatures2D(HexCoord hex);
    void drawBridges2D(HexCoord hex);

    // terrain/tiles_3d.cpp
    void drawHex3D(HexCoord hex);
    void drawFoundation3D(HexCoord hex, int levelsCovered);
    void drawGround3D(HexCoord hex);
    void drawWalls3D(HexCoord hex, HexsideFeature feature);
    void drawDrops3D(HexCoord hex, HexsideFeature feature);
    void drawRoads3D(HexCoord hex);
    void drawLinearFeature3D(HexCoord hex, const tiles3d::LinearFeature& kind);
    void drawCrossings3D(HexCoord hex);
    void drawFeatures3D(HexCoord hex);
    void drawFieldwork(tiles3d::Fieldwork kind, HexCoord hex, BackSurface target);

    // terrain/overlays.cpp
    void drawHexOutlines(HexRect block);
    void drawContours(HexRect block);
    void drawAreaBoundaries(HexRect block);
    void drawLabel(ImageDC& dc, const MapLabel& label) const;
    void drawCompass(ImageDC& dc, HexCoord hex) const;

    TerrainArt art;
    /// By `ViewMode`.
    std::array<BitmapSurface, 4> symbolSheets;
    /// From small to large.
    std::array<QFont, MapLabel::sizeCount> fonts;

    bool hexOutlinesOn = true;
    bool contoursOn = false;
    bool areaBoundariesOn = false;
    bool altLabelsOn = false;
    bool locationsOn = false;
    HexCoord compassHex{1, 1};

    QTimer blinkTimer;
    bool hotSpotShown = true;
    /// False while the scroll position is being set up for a new map or mode.
    bool viewReady = true;
    QSize lastClientSize{0, 0};
};

}  // namespace dunmarch

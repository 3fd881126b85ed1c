#pragma once

#include <QFont>
#include <optional>

#include "mapview/map_view_input.h"
#include "mapview/units/nation_sheets.h"
#include "mapview/units/organizations.h"
#include "mapview/units/symbol_sheets.h"
#include "model/battle/hex_cells.h"
#include "model/battle/hex_unit.h"

namespace dunmarch {

class GameState;

/// Which units are drawn on a highlighted counter. With `None`, those that take part in the pending assault.
enum class UnitHighlight {
    None = -1,
    Spotted,
    UsingMovementPoints,
    DisruptedOrBroken,
    Headquarters,
    Engineers,
    NonFullStrength,
    Fixed,
    Isolated,
    Organization,
    LowOnAmmoOrFuel,
    HighFatigue,
    Detached,
    Targets,
    Commanded,
    RoadStackingLimits,
    SingleUse,
    IndirectFireSpotters,
};

/// A copy of a unit, with its hex.
struct PlacedUnit {
    HexUnit unit;
    HexCoord hex;
};

/// The layer of the map window that draws the stacks and markers of the 2D views, and decides what is highlighted.
class MapViewUnits : public MapViewInput {
public:
    explicit MapViewUnits(GameState& state, QWidget* parent = nullptr);

    /// Ends every highlight that refers to the former battle.
    void reset() override;

    // --- Options. Each redraws what it changes.

    bool unitsShown() const { return unitsOn; }
    bool objectivesShown() const { return objectivesOn; }
    bool supplySourcesShown() const { return supplySourcesOn; }
    bool divisionalMarkings() const { return divisionalMarkingsOn; }
    bool showAiOrders() const { return aiOrdersOn; }
    bool showLocalSupplyValues() const { return supplyValuesOn; }
    bool graphicalIcons() const { return iconsOn; }
    bool specialMarkersOnTop() const { return markersOnTopOn; }
    bool alternativeHighlighting() const { return altHighlightOn; }

    void setUnitsShown(bool on) { setOption(unitsOn, on); }
    void setObjectivesShown(bool on) { setOption(objectivesOn, on); }
    void setSupplySourcesShown(bool on) { setOption(supplySourcesOn, on); }
    void setDivisionalMarkings(bool on) { setOption(divisionalMarkingsOn, on); }
    void setShowAiOrders(bool on) { setOption(aiOrdersOn, on); }
    void setShowLocalSupplyValues(bool on) { setOption(supplyValuesOn, on); }
    void setGraphicalUnitIcons(bool on) { setOption(iconsOn, on); }
    void setSpecialMarkersOnTop(bool on);
    void setAlternativeHighlighting(bool on);

    // --- Highlights (units/highlights.cpp)

    UnitHighlight unitHighlight() const { return highlight; }
    /// Null when there is none.
    const OobEntry* highlightedOrganization() const { return highlightedEntry; }

    /// Choosing the present highlight turns it off. `Organization` and `IndirectFireSpotters` are not drawn until
    /// `setHighlightOrganization` follows.
    void setUnitHighlight(UnitHighlight type);
    /// Null turns the highlight off.
    void setHighlightOrganization(const OobEntry* entry);
    /// Highlights what the unit can fire at.
    void setHighlightSourceUnit(const HexUnit& unit, HexCoord hex);
    /// Highlights the units of the local player, given the organizations of all players of the side.
    void setCommandedUnits(OrganizationList local, OrganizationList others);

    bool isUnitHighlighted(const HexUnit& unit, HexCoord hex) const;

    /// The nation's symbol sheet of a view mode.
    const BitmapSurface& nationSheet(Nationality nationality, ViewMode mode) const;

protected:
    /// Of a larger stack, only so many counters are drawn.
    static constexpr int maxCountersShown = 4;

    void drawLayers(const QRect& rect, TerrainLayer terrain) override;
    /// The stacks and markers of a block of hexes.
    virtual void drawUnits(HexRect block);

    bool showsTrench(HexCoord hex) const override;
    bool isRailDamaged(HexCoord hex) const override;
    bool isHexsideDamaged(HexCoord hex, HexDirection side) const override;
    DirectionSet antiTankDitchSides(HexCoord hex) const override;
    bool isBridgeDamaged(HexCoord hex) const override;
    bool isRubble(HexCoord hex) const override;

    // --- What a hex shows

    bool hexNeedsDrawing(HexCoord hex) const;
    /// The hex has any of the flags, and fog of war does not hide them.
    bool showsFlag(HexCoord hex, HexFlags flags) const;
    bool showsObjective(HexCoord hex) const;
    // `noSide` when the hex shows no such thing.
    Side shownSupplySource(HexCoord hex) const;
    Side shownAirDefence(HexCoord hex) const;
    Side shownDeception(HexCoord hex) const;
    DirectionSet shownEngineerBridges(HexCoord hex) const;
    /// None when the unit shows no divisional marking.
    std::optional<QColor> divisionalColour(const HexUnit& unit, HexCoord hex) const;

    /// Asks the rules without leaving a mark of the test in the battle.
    bool canFireAt(const PlacedUnit& firer, HexCoord target) const;
    /// For a stack whose units are not identified.
    bool isHexHighlighted(HexCoord hex) const;
    CounterLook highlightLook() const {
        return altHighlightOn ? CounterLook::AltHighlighted : CounterLook::Highlighted;
    }
    CounterLook counterLook(const HexUnit& unit, HexCoord hex) const {
        return isUnitHighlighted(unit, hex) ? highlightLook() : CounterLook::Plain;
    }

    // --- Drawing that the higher layers share (units/units_2d.cpp)

    /// A square cell of a sheet, centred on a point.
    void drawCell(const BitmapSurface& sheet, int cell, QPoint centre, int size);
    /// From the general sheet, or the nation's, of the view mode.
    void drawSymbol(int cell, QPoint centre) { drawCell(symbolSheet(), cell, centre, symbolCellWidth()); }
    void drawNationSymbol(Nationality nationality, int cell, QPoint centre) {
        drawCell(nationSheet(nationality, viewMode()), cell, centre, symbolCellWidth());
    }
    /// What is printed on a counter: the divisional marking, and the unit's icon or symbol.
    void drawCounterFace(const HexUnit& unit, HexCoord hex, QPoint centre);
    void drawEngineerBridgesIntoWater(HexCoord hex);
    void drawObjectiveValue(HexCoord hex, const QFont& font);
    void shadeIfImpassible(HexCoord hex);
    void drawOrderArrow(ImageDC& dc, const QPen& pen, const OobEntry& organization, HexCoord from, HexCoord to) const;

    GameState& gameState;

private:
    void setOption(bool& option, bool on);
    void showHighlight(UnitHighlight type);
    bool isCommandedLocally(const OobEntry& unit) const;
    bool canFireAt(const PlacedUnit& firer, const HexUnit& target, HexCoord targetHex) const;
    bool hasSpecialMarker(HexCoord hex) const;
    bool hasSiteMarker(HexCoord hex) const {
        return shownSupplySource(hex) != noSide || shownAirDefence(hex) != noSide;
    }

    SymbolScale symbolScale() const {
        return viewMode() == ViewMode::ZoomOut2D ? SymbolScale::Small : SymbolScale::Large;
    }
    void drawHex(HexCoord hex);
    void drawHexContents(HexCoord hex);
    void drawStack(HexCoord hex);
    void drawUnidentifiedStack(HexCoord hex);
    void drawSpecialMarkers(HexCoord hex);
    void drawSiteMarkers(HexCoord hex);
    void drawLocalSupplyValues(HexRect block);

    NationSheets nationSheets2DSmall{symbols2DSmallFile};
    NationSheets nationSheets2DLarge{symbols2DLargeFile};
    NationSheets nationSheets3D100{symbols3DFiles.full};
    NationSheets nationSheets3D50{symbols3DFiles.half};
    QFont smallFont;

    bool unitsOn = true;
    bool objectivesOn = true;
    bool supplySourcesOn = true;
    bool divisionalMarkingsOn = false;
    bool aiOrdersOn = false;
    bool supplyValuesOn = false;
    bool iconsOn = true;
    bool markersOnTopOn = false;
    bool altHighlightOn = false;

    UnitHighlight highlight = UnitHighlight::None;
    const OobEntry* highlightedEntry = nullptr;
    std::optional<PlacedUnit> highlightSource;
    OrganizationList localPlayerOrganizations;
    OrganizationList otherPlayersOrganizations;
};

}  // namespace dunmarch

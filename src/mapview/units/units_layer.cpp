// The options of the units layer, and what fog of war lets each hex show.

#include "ai/game_state.h"
#include "mapview/map_view_units.h"

namespace dunmarch {

MapViewUnits::MapViewUnits(GameState& state, QWidget* parent)
    : MapViewInput(state.map, parent), gameState(state), smallFont(newFont("Small Font", 10)) {}

void MapViewUnits::reset() {
    // Tested before `highlightedEntry` is cleared below. Highlighting that depends on an entry, on
    // targets or on commanded units ends here; other kinds survive the reset.
    if (highlightedEntry || isAnyOf(highlight, UnitHighlight::Targets, UnitHighlight::Commanded)) {
        highlight = UnitHighlight::None;
    }
    highlightedEntry = nullptr;
    highlightSource.reset();
    localPlayerOrganizations.clear();
    otherPlayersOrganizations.clear();
    MapViewInput::reset();
}

const BitmapSurface& MapViewUnits::nationSheet(Nationality nationality, ViewMode mode) const {
    switch (mode) {
        case ViewMode::Normal3D: return nationSheets3D100[nationality];
        case ViewMode::ZoomOut2D: return nationSheets2DSmall[nationality];
        case ViewMode::ZoomOut3D: return nationSheets3D50[nationality];
        // Stands for the normal 2D view, and for any mode without a case.
        default: return nationSheets2DLarge[nationality];
    }
}

// --- Options

void MapViewUnits::setOption(bool& option, bool on) {
    // `option` refers to the caller's own flag, so the new value must be stored before the redraw
    // reads it. The terrain layer is kept, since these options change just what lies on top.
    option = on;
    redrawAll(TerrainLayer::Keep);
}

void MapViewUnits::setSpecialMarkersOnTop(bool on) {
    markersOnTopOn = on;
    // `draw3DHex` does not consult this option, so a 3D view needs no redraw; the value is kept
    // for the next 2D drawing.
    if (!is3D()) redrawAll(TerrainLayer::Keep);
}

void MapViewUnits::setAlternativeHighlighting(bool on) {
    altHighlightOn = on;
    // Without an active highlight, the change has nothing to show yet.
    if (highlight != UnitHighlight::None) redrawAll(TerrainLayer::Keep);
}

// --- What the battle has done to the terrain

bool MapViewUnits::showsTrench(HexCoord hex) const {
    return showsFlag(hex, HexFlag::Trench);
}

bool MapViewUnits::isRailDamaged(HexCoord hex) const {
    // Read straight from the game state, without the test for a revealed hex that `showsFlag`
    // makes for trenches. Damaged bridges and rubble are read the same way.
    return gameState.testHexFlag(hex, HexFlag::RailDamaged);
}

bool MapViewUnits::isHexsideDamaged(HexCoord hex, HexDirection side) const {
    return gameState.damagedBridgeMasks[hex].has(side);
}

DirectionSet MapViewUnits::antiTankDitchSides(HexCoord hex) const {
    return gameState.antiTankDitchMasks[hex];
}

bool MapViewUnits::isBridgeDamaged(HexCoord hex) const {
    return gameState.testHexFlag(hex, HexFlag::BridgeDamaged);
}

bool MapViewUnits::isRubble(HexCoord hex) const {
    return gameState.testHexFlag(hex, HexFlag::Rubble);
}

// --- What a hex shows

bool MapViewUnits::hexNeedsDrawing(HexCoord hex) const {
    // Decides whether the drawing code visits the hex at all. A new kind of marker has to be
    // covered here too, or it will be missing from hexes that hold nothing else.
    return gameState.hexShowsAnyUnits(hex) || showsObjective(hex) || hasSpecialMarker(hex) || hasSiteMarker(hex) ||
           gameState.hasEngineerBridgeIntoHex(hex);
}

bool MapViewUnits::showsFlag(HexCoord hex, HexFlags flags) const {
    // The common fog rule for terrain flags: a flag in a hex that is not revealed counts as not
    // set.
    return gameState.testHexFlag(hex, flags) && gameState.isHexRevealed(hex);
}

bool MapViewUnits::hasSpecialMarker(HexCoord hex) const {
    return showsFlag(hex, anyFortification | anyMinesOrObstacles | HexFlag::Chemicals) ||
           gameState.testHexFlag(hex, HexFlag::Changed) || shownDeception(hex) != noSide;
}

bool MapViewUnits::showsObjective(HexCoord hex) const {
    // Zero means no objective. Exits have negative values, so the test is for unequal, not for
    // greater.
    return objectivesOn && gameState.objectives[hex].value != 0;
}

Side MapViewUnits::shownSupplySource(HexCoord hex) const {
    const Side side = gameState.supplyGrid[hex].side;
    // `noSide` covers three cases: the option is off, the hex has no source, or its side plays
    // under fog.
    return supplySourcesOn && isSide(side) && !gameState.sidePlaysUnderFog(side) ? side : noSide;
}

Side MapViewUnits::shownAirDefence(HexCoord hex) const {
    const Side side = gameState.airDefenceGrid[hex].side;
    return isSide(side) ? side : noSide;
}

Side MapViewUnits::shownDeception(HexCoord hex) const {
    if (!gameState.deceptionStacks.isOccupied(hex)) return noSide;
    for (Side side : bothSides) {
        // Returns the first side that has a deception unit here and does not play under fog, so a
        // fogged side's deception is not marked as one.
        if (gameState.hasDeceptionUnitOf(hex, side) && !gameState.sidePlaysUnderFog(side)) return side;
    }
    return noSide;
}

DirectionSet MapViewUnits::shownEngineerBridges(HexCoord hex) const {
    DirectionSet sides;
    // Bridges are shown together with units: if fog hides the units of the hex, the set stays
    // empty.
    if (!gameState.hexShowsUnits(hex)) return sides;
    for (HexDirection side : allDirections) sides.set(side, gameState.hasEngineerBridgeOnSide(hex, side));
    return sides;
}

std::optional<QColor> MapViewUnits::divisionalColour(const HexUnit& unit, HexCoord hex) const {
    if (!divisionalMarkingsOn) return std::nullopt;
    const Side side = unit.unit->side();
    // Under fog, a unit's division can be told only where its hex lies in an enemy zone of
    // control.
    if (gameState.sidePlaysUnderFog(side) && !gameState.inEnemyZoc(hex, side)) return std::nullopt;
    return divisionalMarkingColour(*unit.unit);
}

}  // namespace dunmarch

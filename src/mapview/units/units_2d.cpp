// The stacks and markers of the 2D views.

#include <algorithm>

#include "ai/game_state.h"
#include "mapview/map_view_units.h"
#include "mapview/units/arrow_drawer.h"
#include "mapview/units/unit_symbols.h"

namespace dunmarch {
namespace {

/// Of several, only the first that applies is shown.
std::optional<int> fieldworkCell(HexFlags flags, SymbolScale scale) {
    // The order of the tests is the order of precedence: a hex with both mines and a bunker shows
    // the mines.
    if (flags.has(HexFlag::Chemicals)) return cell2D::chemicals(scale);
    if (flags.has(HexFlag::Obstacles)) return cell2D::obstacles;
    if (flags.has(anyMines)) return cell2D::mines(mineStrength(flags));
    if (flags.has(HexFlag::Improved)) return cell2D::improvedPosition;
    if (flags.has(HexFlag::Trench)) return cell2D::trench;
    if (flags.has(HexFlag::Bunker)) return cell2D::bunker;
    if (flags.has(HexFlag::Pillbox)) return cell2D::pillbox;
    return std::nullopt;
}

// Covers about the middle third of the box. For a box of 24 by 24 at (0, 0), the stripe starts at
// (9, 9) and is 9 wide and 6 high.
QRect divisionalStripe(const QRect& box) {
    return {box.left() + box.width() / 3 + 1, box.top() + box.height() / 3 + 1, box.width() / 3 + 1, box.height() / 4};
}

/// In row heights.
int orderArrowSize(Echelon echelon) {
    return isCorpsOrAbove(echelon) ? 3 : echelon == Echelon::Division ? 2 : 1;
}

}  // namespace

void MapViewUnits::drawLayers(const QRect& rect, TerrainLayer terrain) {
    // The base class draws first, since the units and then the supply values have to lie on top of
    // its layers.
    MapViewInput::drawLayers(rect, terrain);
    const HexRect block = visibleHexRange(rect);
    drawUnits(block);
    // Supply levels would give away the position of the side to move, so they stay hidden while
    // that side plays under fog.
    if (supplyValuesOn && !gameState.sidePlaysUnderFog(gameState.clock.sideToMove)) drawLocalSupplyValues(block);
}

void MapViewUnits::drawUnits(HexRect block) {
    for (HexCoord hex : block) {
        if (hexNeedsDrawing(hex)) drawHex(hex);
        // Comes after the contents so that the shade covers them, and runs for hexes that have
        // nothing else to draw too.
        shadeIfImpassible(hex);
    }
}

void MapViewUnits::shadeIfImpassible(HexCoord hex) {
    if (gameState.testHexFlag(hex, HexFlag::Impassible)) drawShadeTile(hex);
}

// The one `size` finds the cell in the sheet and also sets the box on the map, so it must be the
// cell size of the sheet passed in.
void MapViewUnits::drawCell(const BitmapSurface& sheet, int cell, QPoint centre, int size) {
    sheet.drawTo(squareAround(centre, size), *this, symbolCellRect(cell, size).topLeft());
}

void MapViewUnits::drawHex(HexCoord hex) {
    // With units off, an occupied hex gets a single neutral marker; bridges, fieldworks and
    // objectives are left out as well.
    if (!unitsOn) {
        if (gameState.hexShowsAnyUnits(hex)) drawSymbol(cell2D::occupied, hexToPixel(hex));
        return;
    }
    // Drawn before the contents, so a stack or marker in this hex covers the bridge front.
    drawEngineerBridgesIntoWater(hex);
    drawHexContents(hex);
    if (!isZoomedOut()) {
        for (HexDirection side : shownEngineerBridges(hex)) drawSymbol(cell2D::engineerBridge(side), hexToPixel(hex));
        if (showsFlag(hex, HexFlag::Changed)) drawSymbol(cell2D::changedHex, hexToPixel(hex));
    }
    // Comes last so that the objective stays visible over a stack. Its value is printed only when
    // not zoomed out.
    if (showsObjective(hex)) {
        drawNationSymbol(gameState.objectives[hex].nationality, nationCell2D::objective, hexToPixel(hex));
        if (!isZoomedOut()) drawObjectiveValue(hex, smallFont);
    }
}

void MapViewUnits::drawEngineerBridgesIntoWater(HexCoord hex) {
    for (HexDirection side : leadingSides) {
        // The bridge is kept with the neighbor on the bank and is looked up from the water hex it
        // reaches into. At the map edge there may be no neighbor, hence the test of `bank`.
        const auto bank = hexNeighbor(hex, side, map.size());
        if (bank && gameState.engineerBridgeIntoWater(*bank, hex)) drawBridgeFront(hex, side);
    }
}

void MapViewUnits::drawHexContents(HexCoord hex) {
    // With the option on, one marker is enough to hide the stack. Otherwise a visible stack is
    // drawn over the special markers and the site markers are left out; an unidentified stack is
    // drawn without either.
    const bool markersHideUnits = markersOnTopOn && (hasSpecialMarker(hex) || hasSiteMarker(hex));
    if (markersHideUnits || !gameState.hexShowsAnyUnits(hex)) {
        drawSpecialMarkers(hex);
        drawSiteMarkers(hex);
    } else if (gameState.hexShowsUnits(hex)) {
        drawSpecialMarkers(hex);
        drawStack(hex);
    } else {
        drawUnidentifiedStack(hex);
    }
}

void MapViewUnits::drawStack(HexCoord hex) {
    const UnitStack& stack = gameState.stackAt(hex);
    const int shown = std::min(stack.count(), maxCountersShown);
    const QPoint step = zoomHalf(QPoint(2, -2));

    // Centres the pile on the hex. With three counters the first offset is (-2, 2), and two steps
    // of (2, -2) end at (2, -2), before scaling by `zoomHalf`.
    QPoint centre = hexToPixel(hex) + zoomHalf(QPoint(1 - shown, shown - 1));
    // Position 1 is the top of the stack, so counting down draws the lowest counter first. No step
    // follows the last one, which leaves `centre` on the top counter for its face.
    for (int position = shown; position >= 1; --position) {
        const HexUnit& unit = *stack.unitAt(position);
        drawNationSymbol(unit.unit->nationality, toInt(counterLook(unit, hex)), centre);
        if (position > 1) centre += step;
    }
    drawCounterFace(stack.top(), hex, centre);
}

void MapViewUnits::drawCounterFace(const HexUnit& unit, HexCoord hex, QPoint centre) {
    // The stripe goes under the symbol, so it must be filled before the cell is drawn.
    if (const auto colour = divisionalColour(unit, hex)) {
        SurfaceDC(*this).fillRect(divisionalStripe(squareAround(centre, symbolCellSize)), *colour);
    }

    const SymbolScale scale = symbolScale();
    // Broken hides the type of the unit altogether. Icons exist on the large sheet, so at the
    // small scale the symbol is used even with icons on.
    const int cell = unit.has(Status::Broken)                 ? cell2D::broken
                     : iconsOn && scale == SymbolScale::Large ? unitIconCell(unit)
                                                              : unitSymbolCell(unit, scale);
    if (!is3D() && unit.has(Status::TravelMode)) drawSymbol(cell2D::travelMode, centre);
    // Counters in the 3D views print their face from the normal 2D sheet, as `drawPile` calls this
    // too.
    drawCell(symbolSheet(is3D() ? ViewMode::Normal2D : viewMode()), cell, centre, symbolCellSize);
}

void MapViewUnits::drawUnidentifiedStack(HexCoord hex) {
    const CounterLook look = isHexHighlighted(hex) ? highlightLook() : CounterLook::Plain;
    drawNationSymbol(gameState.hexNationality(hex), toInt(look), hexToPixel(hex));
    drawSymbol(cell2D::unidentified, hexToPixel(hex));
}

void MapViewUnits::drawSpecialMarkers(HexCoord hex) {
    const QPoint centre = hexToPixel(hex);
    // A deception marker takes the place of any fieldwork, and returns before the test for a
    // revealed hex because `shownDeception` applies its own fog rule.
    if (const Side side = shownDeception(hex); side != noSide) {
        return drawSymbol(cell2D::deception(side, symbolScale()), centre);
    }

    const HexFlags flags = gameState.hexFlags[hex];
    const auto cell = fieldworkCell(flags, symbolScale());
    if (!cell || !gameState.isHexRevealed(hex)) return;
    drawSymbol(*cell, centre);
    // A breach is added on top of a fieldwork marker, never alone. Chemicals hide the other
    // fieldworks, so the breach would have nothing to refer to.
    if (flags.has(HexFlag::Breached) && !flags.has(HexFlag::Chemicals)) drawSymbol(cell2D::breach, centre);
}

void MapViewUnits::drawSiteMarkers(HexCoord hex) {
    if (const Side side = shownAirDefence(hex); side != noSide) {
        drawSymbol(cell2D::airDefence(side, symbolScale()), hexToPixel(hex));
    }
    if (const Side side = shownSupplySource(hex); side != noSide)
        drawSymbol(cell2D::supplySource(side), hexToPixel(hex));
}

void MapViewUnits::drawObjectiveValue(HexCoord hex, const QFont& font) {
    const ObjectiveCell& objective = gameState.objectives[hex];
    // The value of an exit shows how much has left the map, so it becomes a question mark while
    // its side plays under fog.
    const bool secret = objective.isExit() && gameState.sidePlaysUnderFog(objective.side());
    // An exit counts down from -1, in hundredths of a point.
    const int points = objective.isExit() ? (-1 - objective.value) / 100 : objective.value;

    SurfaceDC dc(*this);
    dc.setFont(font);
    drawTextIn(dc, squareAround(hexToPixel(hex), symbolCellWidth()), secret ? "?" : std::to_string(points), Qt::black);
}

void MapViewUnits::drawLocalSupplyValues(HexRect block) {
    SurfaceDC dc(*this);
    for (HexCoord hex : block) {
        if (const int level = gameState.supplyLevelAt(hex); level != 0) {
            drawMapText(dc, hexToPixel(hex) + QPoint(0, halfRowHeight() / 2), std::to_string(level));
        }
    }
}

void MapViewUnits::drawOrderArrow(ImageDC& dc, const QPen& pen, const OobEntry& organization, HexCoord from,
                                  HexCoord to) const {
    if (!isSet(from) || !isSet(to)) return;
    // The arrow is twice as large in 3D, where it is drawn flattened. A division's arrow measures
    // 2 row heights in 2D and 4 in 3D.
    const int size = orderArrowSize(organization.echelon) * rowHeight() * (is3D() ? 2 : 1);
    ArrowDrawer(dc, pen, is3D() ? Perspective::Flattened : Perspective::Plan)
        .draw(hexToPixel(from), hexToPixel(to), size);
}

}  // namespace dunmarch

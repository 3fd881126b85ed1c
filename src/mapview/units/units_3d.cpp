// The piles, figures and markers of the 3D views.

#include <algorithm>

#include "ai/game_state.h"
#include "mapview/map_view_counters.h"
#include "mapview/units/unit_symbols.h"

namespace dunmarch {
namespace {

/// By `directionIndex`, from where a figure stands.
constexpr std::array<QPoint, directionCount> bridgeArrowOffsets{
    {{0, -12}, {20, 0}, {16, 8}, {0, 12}, {-16, 8}, {-20, 0}}};

/// The figure at the Up edge stands behind these.
constexpr std::array frontEdges{HexDirection::UpRight, HexDirection::UpLeft, HexDirection::DownRight,
                                HexDirection::DownLeft, HexDirection::Down};

// Centred across the box and low in it, around two thirds of its height. For a box of 40 by 40 at
// (0, 0), the ellipse is 32 by 20 and starts at (4, 16).
QRect divisionalEllipse(const QRect& box) {
    const QSize size(4 * box.width() / 5, box.height() / 2);
    return {box.topLeft() + QPoint(box.width() / 2 - size.width() / 2, 2 * box.height() / 3 - size.height() / 2), size};
}

/// A pile shows the counters from stack position `lowest` up to the first unit not lifted, and `blanks` on top.
struct PileShape {
    // Stack positions count from 1 at the top. When `lowest` is not greater than the number
    // lifted, no unit's counter is left to show.
    int lowest;
    int blanks;
};

/// A pile of more than four stands four counters high, blanks included, until four are lifted; then the first unit
/// left stands under three blanks. Lifted whole, any pile shows a blank for each unit.
PileShape pileShape(int units, int lifted, int countersShown) {
    // With four shown, 3 units and 1 lifted give {3, 1}: positions 3 and 2 under one blank. With 6
    // of 6 lifted the result is {4, 6}: six blanks and no counter.
    if (units <= countersShown || lifted == units) return {std::min(units, countersShown), lifted};
    // 6 units with 2 lifted give {4, 2}: positions 4 and 3 under two blanks, four high.
    if (lifted < countersShown) return {countersShown, lifted};
    // 6 units with 5 lifted give {6, 3}: position 6 under three blanks, still four high.
    return {lifted + 1, countersShown - 1};
}

HeapString movementText(const HexUnit& unit, int allowance) {
    // Rail mode wins over travel mode. An allowance of 8 with 3 used reads "5T" in travel mode;
    // with 10 used it stops at 0 instead of going negative.
    const char* format = unit.has(Status::RailMode) ? "%dR" : unit.has(Status::TravelMode) ? "%dT" : "%d";
    return formatText(format, std::max(allowance - unit.movementUsed, 0));
}

}  // namespace

void MapViewCounters::drawUnits(HexRect block) {
    if (!is3D()) return MapViewUnits::drawUnits(block);
    // Figures and piles rise above their own hex, so the hexes behind must be drawn first for the
    // nearer ones to overlap them.
    for (HexCoord hex : backToFront(block)) {
        if (hexNeedsDrawing(hex)) draw3DHex(hex);
        shadeIfImpassible(hex);
    }
}

void MapViewCounters::draw3DHex(HexCoord hex) {
    // Fieldworks and bridges go under the units; chemicals, the changed marker and owned markers
    // go over them.
    drawFieldworks(hex);
    drawEngineerBridgesIntoWater(hex);
    if (gameState.hexShowsUnits(hex)) {
        countersOn ? drawPile(hex) : drawFigures(hex);
    } else if (gameState.hexShowsUnidentifiedUnits(hex)) {
        drawUnidentifiedMarker(hex);
    }
    if (showsFlag(hex, HexFlag::Chemicals)) drawHazard(cell3D::chemicals, hex);
    if (showsFlag(hex, HexFlag::Changed)) drawSymbol(cell3D::changedHex, hexToPixel(hex));
    drawOwnedMarkers(hex);
}

// --- Markers

void MapViewCounters::drawFieldworks(HexCoord hex) {
    // Unlike the 2D views, these flags do not exclude each other: each one that is set is drawn,
    // the later over the earlier.
    if (showsFlag(hex, HexFlag::Bunker)) drawBunker3D(hex);
    if (showsFlag(hex, HexFlag::Pillbox)) drawPillbox3D(hex);
    if (showsFlag(hex, HexFlag::Improved)) drawImprovedPosition3D(hex);
    if (showsFlag(hex, HexFlag::Obstacles)) drawObstacles3D(hex);
    if (showsFlag(hex, anyMines)) drawHazard(cell3D::mines(mineStrength(gameState.hexFlags[hex])), hex);
}

void MapViewCounters::drawHazard(int cell, HexCoord hex) {
    // When units are not shown, a plain base marks the spot instead, and even that only if bases
    // are on.
    unitsShown() ? drawSymbol(cell, hexToPixel(hex)) : drawPlainBase(hexToPixel(hex));
}

void MapViewCounters::drawPlainBase(QPoint centre) {
    if (basesOn) drawSymbol(cell3D::plainBase, centre);
}

void MapViewCounters::drawUnidentifiedMarker(HexCoord hex) {
    if (!unitsShown()) return;
    if (isHexHighlighted(hex)) drawSymbol(cell3D::highlight, hexToPixel(hex));
    drawSymbol(cell3D::unidentified(gameState.occupyingSide(hex)), hexToPixel(hex));
}

void MapViewCounters::drawOwnedMarkers(HexCoord hex) {
    const QPoint centre = hexToPixel(hex);
    if (showsObjective(hex)) {
        drawNationSymbol(gameState.objectives[hex].nationality, nationCell3D::objective, centre);
        drawObjectiveValue(hex, labelFonts[artScale()]);
    }
    if (const Side side = shownSupplySource(hex); side != noSide) drawSymbol(cell3D::supplySource(side), centre);
    if (const Side side = shownAirDefence(hex); side != noSide) drawSymbol(cell3D::airDefence(side), centre);
    // Uses the same marker as a real unidentified stack of that side.
    if (const Side side = shownDeception(hex); side != noSide) drawSymbol(cell3D::unidentified(side), centre);
}

// --- Figures

void MapViewCounters::drawFigures(HexCoord hex) {
    // The figure at the back edge is drawn before the clip is set, so the clip does not cut it,
    // and before the bridges and front figures that overlap it.
    drawFigureAt(hex, HexDirection::Up);

    // Declared outside the `if` so that the clip stays in force for the bridges and all the front
    // figures until the function returns.
    std::optional<ScopedClip> behindHigherGround;
    if (hasRaisedFrontNeighbor(hex)) behindHigherGround.emplace(*this, hexClip(hex));
    for (HexDirection side : shownEngineerBridges(hex)) {
        drawSymbol(cell3D::engineerBridge(side),
                   standingPoint(hex, side) + zoomHalf(bridgeArrowOffsets[directionIndex(side)]));
    }
    for (HexDirection edge : frontEdges) drawFigureAt(hex, edge);
}

/// Of the units that share an edge, the lowest in the stack is shown.
void MapViewCounters::drawFigureAt(HexCoord hex, HexDirection edge) {
    const UnitStack& stack = gameState.stackAt(hex);
    const HexUnit* shown = nullptr;
    for (const HexUnit& unit : stack) {
        // No break here: the last match is the one lowest in the stack.
        if (unit.edgePosition == edge) shown = &unit;
    }
    if (!shown) return;
    // Stack positions start at 1 and `selectedPositions` at 0, hence the subtraction.
    unitsShown() ? drawFigure(*shown, stack.positionOf(*shown) - 1, hex) : drawPlainBase(standingPoint(hex, edge));
}

void MapViewCounters::drawFigure(const HexUnit& unit, int index, HexCoord hex) {
    const QPoint centre = standingPoint(hex, unit.edgePosition);
    const bool highlighted = isUnitHighlighted(unit, hex);
    if (basesOn) {
        // Selection belongs to the hot spot hex alone, and `index` must be checked before it is
        // used on the array. The selected look is part of the base, so it does not appear with
        // bases off, while a highlight then gets its own symbol.
        const bool selected = hex == hotSpot && index < markablePositions && selectedPositions[index];
        drawNationSymbol(unit.unit->nationality, nationCell3D::base(selected, highlighted), centre);
    } else if (highlighted) {
        drawSymbol(cell3D::highlight, centre);
    }

    if (const auto colour = divisionalColour(unit, hex)) {
        SurfaceDC dc(*this);
        dc.setPen(Qt::NoPen);
        dc.setBrush(*colour);
        dc.ellipse(divisionalEllipse(squareAround(centre, symbolCellWidth())));
    }
    // The cells of the facings follow the Up cell in the order of `directionIndex`, so the facing
    // is simply added.
    drawSymbol(unitCounterCell(unit) + facingIndex(unit), centre);
}

// --- Piles

/// Lifted counters are shown as blanks on top, so the face of the first one left is printed on the topmost blank.
void MapViewCounters::drawPile(HexCoord hex) {
    if (!unitsShown()) return;
    const UnitStack& stack = gameState.stackAt(hex);
    const int lifted = liftedCounters(hex);
    const PileShape shape = pileShape(stack.count(), lifted, maxCountersShown);

    // Held until the function returns, so it also clips the face and the printed values.
    std::optional<ScopedClip> behindHigherGround;
    if (hasRaisedFrontNeighbor(hex)) behindHigherGround.emplace(*this, hexAreaClip(hex), ClipSurfaces::Second);

    const QPoint thickness(0, zoomHalf(counter3DThickness));
    // Starts one thickness too low because `addCounter` moves up before it draws. The first
    // counter lands on the hex centre, and afterwards `centre` is that of the topmost one.
    QPoint centre = hexToPixel(hex) + thickness;
    const auto addCounter = [&](const BitmapSurface& sheet, CounterLook look) {
        centre -= thickness;
        drawCell(sheet, toInt(look), centre, zoomHalf(counter3DSize));
    };
    // Goes from the lowest counter shown up to the first unit not lifted, at `lifted + 1`.
    for (int position = shape.lowest; position > lifted; --position) {
        const HexUnit& unit = *stack.unitAt(position);
        addCounter(nationCounters[artScale()][unit.unit->nationality], counterLook(unit, hex));
    }
    for (int i = 0; i < shape.blanks; ++i) addCounter(blankCounters[artScale()], CounterLook::Plain);
    // The whole pile is lifted: there is no unit at `lifted + 1` to take a face from.
    if (shape.lowest <= lifted) return;

    const HexUnit& top = *stack.unitAt(lifted + 1);
    drawCounterFace(top, hex, centre - QPoint(0, zoomHalf(2)));
    // The values are too detailed for the zoomed-out view, and they would reveal the state of a
    // side that plays under fog.
    if (!isZoomedOut() && !gameState.sidePlaysUnderFog(gameState.occupyingSide(hex))) drawCounterValues(top, centre);
}

void MapViewCounters::drawCounterValues(const HexUnit& unit, QPoint centre) {
    // The size is not passed through `zoomHalf`, as the caller skips zoomed-out views. Insets of
    // 15 at the top and 19 at the bottom put the middle 2 pixels above `centre`, level with the
    // counter's face.
    const QRect face = squareAround(centre, counter3DSize).adjusted(7, 15, -7, -19);
    SurfaceDC dc(*this);
    dc.setFont(counterFont);
    const auto print = [&](std::string_view text, Qt::Alignment corner) {
        drawTextIn(dc, face, text, Qt::black, corner.toInt());
    };
    print(std::to_string(unit.strength), Qt::AlignTop | Qt::AlignLeft);
    print(qualityLetter(static_cast<Quality>(moraleLevel(unit))), Qt::AlignTop | Qt::AlignRight);
    print(movementText(unit, gameState.movementAllowance(unit)), Qt::AlignBottom | Qt::AlignLeft);
    print(std::to_string(unit.fatigue), Qt::AlignBottom | Qt::AlignRight);
}

}  // namespace dunmarch

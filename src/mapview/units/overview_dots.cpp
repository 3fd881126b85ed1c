// What the overview shows of the battle: a dot for each minefield, stack and objective.

#include "ai/game_state.h"
#include "mapview/map_view_counters.h"

namespace dunmarch {
namespace {

constexpr QRgb fortificationGrey = qRgb(92, 92, 92);
constexpr QRgb impassibleGrey = qRgb(96, 96, 96);

/// Dots as large as a hex have an outline; where hexes are too small, plain ones of a least size take their place.
class Dots {
public:
    // Only the width decides: with a least size of 5, hexes 4 wide get plain dots of 5 by 5, and
    // hexes 8 by 7 get outlined dots of that size.
    Dots(ImageDC& dc, QSize hexSize, int leastSize)
        : dc(dc), outlined(hexSize.width() >= leastSize), size(outlined ? hexSize : QSize(leastSize, leastSize)) {}

    void draw(QPoint centre, const QColor& colour) const {
        const QRect dot(cornerOf(centre), size);
        if (!outlined) return dc.fillRect(dot, colour);
        dc.setBrush(colour);
        dc.rectangle(dot);
    }
    void drawQuarter(QPoint centre, const QColor& colour) const {
        dc.fillRect(QRect(cornerOf(centre), QSize(size.width() / 2, size.height() / 2)), colour);
    }

private:
    QPoint cornerOf(QPoint centre) const { return centre - QPoint(size.width() / 2, size.height() / 2); }

    ImageDC& dc;
    // Must stay declared before size, whose initializer reads it.
    bool outlined;
    QSize size;
};

/// How far the ring around an organization stands off, when that spans so many hexes.
int ringMargin(int span) {
    return span / 3 + (span < 10 ? 5 : 0);
}

}  // namespace

// The dots go over the base picture and the ring over the dots. Saving and restoring keeps their
// pens and brushes from the caller's context.
void MapViewCounters::drawOverview(ImageDC& dc, QSize size) {
    MapViewUnits::drawOverview(dc, size);
    dc.save();
    drawOverviewDots(dc, size);
    if (unitHighlight() == UnitHighlight::Organization) drawOrganizationRing(dc, size);
    dc.restore();
}

bool MapViewCounters::hasUnitDot(HexCoord hex) const {
    return gameState.hexShowsAnyUnits(hex) && !gameState.testHexFlag(hex, HexFlag::Impassible);
}

void MapViewCounters::drawOverviewDots(ImageDC& dc, QSize size) const {
    const QSize hexSize(size.width() / map.columns(), size.height() / map.rows());
    // The large dots add one pixel to both the hex and the least size, so both kinds turn plain at
    // the same width: hexes 5 wide have outlined dots of 5 and 6, hexes 4 wide have plain ones.
    const Dots small(dc, hexSize, 5);
    const Dots large(dc, hexSize + QSize(1, 1), 6);
    const HexRect wholeMap = HexRect::covering(map.size());

    // Each kind has its own pass over the map, because dots can be larger than their hexes. In a
    // single pass the minefield of a later hex could cover part of a neighbour's unit dot.
    // Objectives come last and lie over everything.
    for (HexCoord hex : wholeMap) {
        if (showsFlag(hex, anyMinesOrObstacles)) small.draw(dotCentre(hex, size), fortificationGrey);
    }
    for (HexCoord hex : wholeMap) {
        if (gameState.testHexFlag(hex, HexFlag::Impassible)) large.drawQuarter(dotCentre(hex, size), impassibleGrey);
        if (hasUnitDot(hex)) large.draw(dotCentre(hex, size), gameState.occupyingSide(hex) == 0 ? Qt::blue : Qt::red);
    }
    if (!objectivesShown()) return;
    for (HexCoord hex : wholeMap) {
        // An objective that belongs to no side gets no dot.
        if (gameState.objectives[hex].side() != noSide) large.draw(dotCentre(hex, size), Qt::yellow);
    }
}

void MapViewCounters::drawOrganizationRing(ImageDC& dc, QSize size) const {
    HexRect area;
    for (HexCoord hex : gameState.occupiedHexes()) {
        // Only hexes that show a unit dot count, so the ring does not reveal units that the
        // overview hides.
        if (hasUnitDot(hex) && gameState.isOrganizationInHex(hex, highlightedOrganization())) area.extend(hex);
    }
    // No hex qualified, so there is nothing to put a ring around.
    if (area.isEmpty()) return;

    // The margins are in pixels though the spans are in hexes. A group in one hex has span 0 and
    // gets a ring reaching 5 pixels to each side of its dot's centre.
    const QPoint margin(ringMargin(area.xMax - area.xMin), ringMargin(area.yMax - area.yMin));
    const QPoint first = dotCentre({area.xMin, area.yMin}, size) - margin;
    const QPoint last = dotCentre({area.xMax, area.yMax}, size) + margin;
    dc.setPen(newPen(2, Qt::black));
    // Without a fill the dots inside the ring stay visible.
    dc.setBrush(Qt::NoBrush);
    dc.ellipse(rectFromEdges(first.x(), first.y(), last.x(), last.y()));
}

}  // namespace dunmarch

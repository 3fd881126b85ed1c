/*
 * Chooses a shading mode and decides for each hex whether it gets a shade tile. Some modes need
 * data that arrives after the mode is set: a source unit through setShadeSource, or a list through
 * setReachableHexes. Those calls bring the redraw, while the modes that need nothing more are
 * redrawn at once. drawShading then asks isShaded about each hex of the block, and that passes the
 * question to the test for the mode.
 */
#include <algorithm>
#include <utility>

#include "ai/game_state.h"
#include "mapview/map_view.h"

namespace dunmarch {

void MapView::setShadeMode(ShadeMode mode) {
    // Choosing the present mode again turns the shading off.
    shading = mode == shading ? ShadeMode::Off : mode;
    switch (shading) {
        // The old source goes, so nothing is shaded until setShadeSource brings a new one. Target
        // and MaximumRange keep the old source until then.
        case ShadeMode::CommandRange: shadeSource.reset(); return;
        case ShadeMode::Reachable: reachableHexList.clear(); return;
        case ShadeMode::Target:
        case ShadeMode::MaximumRange: return;
        case ShadeMode::SamCoverage: findSamSites(); break;
        default: break;
    }
    redrawAll(TerrainLayer::Keep);
}

void MapView::setShadeSource(const HexUnit& unit, HexCoord hex) {
    shadeSource = {unit, hex};
    redrawAll(TerrainLayer::Keep);
}

void MapView::setReachableHexes(PairList hexes) {
    reachableHexList = std::move(hexes);
    if (shading == ShadeMode::Reachable) redrawAll(TerrainLayer::Keep);
}

// Lists the sites once, when the mode is chosen, so that shading need not search the whole map for
// every hex. Sites in hexes held by the other side are left out.
void MapView::findSamSites() {
    const Side side = gameState.clock.sideToMove;
    samSites.clear();
    for (HexCoord hex : HexRect::covering(map.size())) {
        const SideValueCell& site = gameState.airDefenceGrid[hex];
        if (site.side == side && gameState.occupyingSide(hex) != otherSide(side))
            samSites.push_back({hex, side, site.value});
    }
}

void MapView::drawShading(HexRect block) {
    for (HexCoord hex : block) {
        if (isShaded(hex)) drawShadeTile(hex);
    }
}

// Modes of sight, range, reach and SAM coverage shade the hexes that fail their test;
// AirStrikeLimits and Protected shade those that meet it. Without a source, or with an empty list
// of reachable hexes, nothing is shaded, rather than everything.
bool MapView::isShaded(HexCoord hex) const {
    switch (shading) {
        case ShadeMode::Off: return false;
        case ShadeMode::Visible: return !isVisibleFromHotSpot(hex);
        case ShadeMode::CommandRange: return shadeSource && !isInCommandRange(*shadeSource, hex);
        case ShadeMode::Target: return shadeSource && !canFireAt(*shadeSource, hex);
        case ShadeMode::MaximumRange: return shadeSource && !isInMaximumRange(*shadeSource, hex);
        case ShadeMode::Reachable: return !reachableHexList.empty() && !reachableHexList.contains(hex);
        case ShadeMode::SamCoverage: return lacksSamCoverage(hex);
        case ShadeMode::AirStrikeLimits: return isAtAirStrikeLimit(hex);
        case ShadeMode::Protected: return isProtected(hex);
    }
    return false;
}

bool MapView::isVisibleFromHotSpot(HexCoord hex) const {
    const GameState::KeepBlockingHex keep(gameState);
    return gameState.canSee(hotSpot, hex);
}

bool MapView::isInCommandRange(const PlacedUnit& hq, HexCoord hex) const {
    const int radius = GameState::commandRadius(hq.unit);
    // A radius of 0 means no limit here, so every hex is in range.
    return radius == 0 || hexDistance(hex, hq.hex) <= radius;
}

bool MapView::isInMaximumRange(const PlacedUnit& firer, HexCoord hex) const {
    const OobUnit& entry = *firer.unit.unit;
    const int distance = hexDistance(firer.hex, hex);
    // For a headquarters the command radius stands in for weapon range. Here 0 is not a special
    // case and leaves only its own hex.
    if (entry.isHq()) return distance <= GameState::commandRadius(firer.unit);
    return entry.isInRange(distance);
}

bool MapView::lacksSamCoverage(HexCoord hex) const {
    const Side side = gameState.clock.sideToMove;
    // With no sites at all, or with the side under fog, the map stays unshaded.
    if (samSites.empty() || gameState.sidePlaysUnderFog(side)) return false;
    return std::ranges::none_of(
        samSites, [&](const SamSite& site) { return site.side == side && hexDistance(site.hex, hex) <= site.radius; });
}

bool MapView::isAtAirStrikeLimit(HexCoord hex) const {
    const int limit = gameState.parameters.airStrikeHexLimit;
    // A limit of 0 means that there is none. With a limit of 2, a hex is shaded from its second
    // strike on.
    return limit != 0 && gameState.airStrikeCounts[hex] >= limit;
}

/// Enemy reinforcements will strike the hex when they arrive.
bool MapView::isProtected(HexCoord hex) const {
    const Side enemy = otherSide(gameState.clock.sideToMove);
    const auto reaches = [&](const ReinforcementGroup& group) {
        // The radius itself is outside: with 3, hexes at distances 0 to 2 are struck, and with 0
        // none.
        return hexDistance(group.entryHex, hex) < group.strikeRadius;
    };
    const auto willReach = [&](const ScheduledReinforcement& scheduled) {
        // The schedule is filtered by side here, while the placement list is asked for the enemy's
        // groups alone.
        return reaches(scheduled.group) && scheduled.group.side() == enemy;
    };
    return std::ranges::any_of(gameState.scheduledReinforcements, willReach) ||
           std::ranges::any_of(gameState.placementList(enemy), reaches);
}

}  // namespace dunmarch

/*
 * Keeps the current unit highlight and decides which units and hexes it marks. The setters store
 * what a highlight depends on, such as an organization, a firing unit or lists of commanded
 * organizations, and then have the units redrawn over the kept terrain. During drawing,
 * isUnitHighlighted and isHexHighlighted answer from that stored state and the game state. A
 * highlight that needs an organization is chosen first and redrawn only when
 * setHighlightOrganization supplies one.
 */
#include <utility>

#include "ai/game_state.h"
#include "mapview/map_view_units.h"

namespace dunmarch {
namespace {

constexpr int highFatigueLevel = 2;

bool needsOrganization(UnitHighlight type) {
    return isAnyOf(type, UnitHighlight::Organization, UnitHighlight::IndirectFireSpotters);
}

}  // namespace

// Forgets the earlier organization, so the types that need one mark nothing until
// setHighlightOrganization names it. That call does the redraw which is left out here.
void MapViewUnits::showHighlight(UnitHighlight type) {
    highlight = type;
    highlightedEntry = nullptr;
    if (!needsOrganization(type)) redrawAll(TerrainLayer::Keep);
}

// Choosing the highlight that is already on turns it off.
void MapViewUnits::setUnitHighlight(UnitHighlight type) {
    showHighlight(type == highlight ? UnitHighlight::None : type);
}

// Null turns the highlight off. Naming the same entry again costs no redraw. IndirectFireSpotters
// stays on, since it uses an organization too, while a type that uses none gives way to
// Organization.
void MapViewUnits::setHighlightOrganization(const OobEntry* entry) {
    if (!entry) return showHighlight(UnitHighlight::None);
    if (entry == highlightedEntry) return;

    if (!needsOrganization(highlight)) highlight = UnitHighlight::Organization;
    highlightedEntry = entry;
    redrawAll(TerrainLayer::Keep);
}

void MapViewUnits::setHighlightSourceUnit(const HexUnit& unit, HexCoord hex) {
    // Stored before showHighlight, whose redraw tests units against this source.
    highlightSource = {unit, hex};
    showHighlight(UnitHighlight::Targets);
}

void MapViewUnits::setCommandedUnits(OrganizationList local, OrganizationList others) {
    localPlayerOrganizations = std::move(local);
    otherPlayersOrganizations = std::move(others);
    showHighlight(UnitHighlight::Commanded);
}

bool MapViewUnits::isUnitHighlighted(const HexUnit& unit, HexCoord hex) const {
    using enum UnitHighlight;
    // False for units of a side that plays under fog. The cases that test it never mark such
    // units, so the highlight does not tell their condition.
    const bool visible = !gameState.sidePlaysUnderFog(unit.unit->side());
    switch (highlight) {
        case None: return unit.has(PhaseMark::Attacking);
        case Spotted: return gameState.isSpottedByEnemy(hex) == SpotState::Identified;
        case UsingMovementPoints: return !unit.isUnmoved();
        case DisruptedOrBroken: return unit.isDisruptedOrBroken();
        case Headquarters: return unit.unit->isHq();
        case Engineers:
            return visible &&
                   (unit.is(UnitType::Engineer) || unit.has(Capability::MineClearing | Capability::BridgeEngineer));
        case NonFullStrength: return visible && unit.strength != unit.fullStrength();
        case Fixed: return visible && unit.has(Status::Fixed);
        case Isolated: return unit.has(Status::Isolated);
        case Organization:
        // With no organization named yet, no unit is marked.
        case IndirectFireSpotters: return visible && highlightedEntry && highlightedEntry->containsEntry(*unit.unit);
        case LowOnAmmoOrFuel: return visible && unit.has(Status::LowAmmo | Status::LowFuel);
        case HighFatigue: return visible && fatigueLevel(unit) >= highFatigueLevel;
        case Detached: return visible && unit.has(Status::Detached);
        case Targets: return highlightSource && canFireAt(*highlightSource, unit, hex);
        case Commanded: return isCommandedLocally(*unit.unit);
        case RoadStackingLimits: return visible && !gameState.roadStackingAllows(hex);
        case SingleUse: return unit.has(Capability::SingleUse);
    }
    return false;
}

bool MapViewUnits::isHexHighlighted(HexCoord hex) const {
    return highlight == UnitHighlight::Targets && highlightSource && canFireAt(*highlightSource, hex);
}

// The deepest assigned organization decides. If the local player has a division and another player
// one of its regiments, units of that regiment are not local, but the rest of the division is. A
// unit in none of the local organizations is never local.
bool MapViewUnits::isCommandedLocally(const OobEntry& unit) const {
    const OobEntry* local = nearestAssignedOrg(localPlayerOrganizations, unit);
    const OobEntry* other = nearestAssignedOrg(otherPlayersOrganizations, unit);
    return local && (!other || other->containsEntry(*local));
}

bool MapViewUnits::canFireAt(const PlacedUnit& firer, HexCoord target) const {
    // A named object, so that it lives until the check has returned. It guards the blocking hex,
    // which the map view marks from the game state, while a mere drawing question is asked.
    const GameState::KeepBlockingHex keep(gameState);
    return gameState.validateFireAtHex(firer.unit, firer.hex, target);
}

bool MapViewUnits::canFireAt(const PlacedUnit& firer, const HexUnit& target, HexCoord targetHex) const {
    const GameState::KeepBlockingHex keep(gameState);
    return gameState.validateFireAtUnit(firer.unit, firer.hex, target, targetHex);
}

}  // namespace dunmarch

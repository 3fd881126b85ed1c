/*
 * Keeps the current hex and its selected units the same in the map and the panel. Selecting a hex
 * sets the map's hot spot and then the panel's hex. In the other direction, a change in the
 * panel's selection runs through onPanelSelectionChanged() to the map's selected units, the
 * highlighted organization and the shading. The panel counts rows from 0 and the rules count
 * positions from 1, so the numbers are converted on the way.
 */
#include "platform/wait_cursor.h"
#include "shell/main_frame_base.h"

namespace dunmarch {

HexCoord MainFrameBase::hotSpot() const {
    return mapView->hotSpot;
}

StackPositions MainFrameBase::selectedPositions() const {
    // If the panel shows another hex, its rows belong to another stack, and the result is empty.
    return infoPanel->hex() == hotSpot() ? toOneBased(infoPanel->selectedIndexes()) : StackPositions{};
}

void MainFrameBase::selectHex(HexCoord hex) {
    if (hex != hotSpot()) forceSelectHex(hex);
}

void MainFrameBase::forceSelectHex(HexCoord hex) {
    if (!gameState.map.contains(hex)) return;
    // The hot spot moves first, so that code reading it while the panel changes already gets the
    // new hex.
    mapView->setHotSpot(hex);
    infoPanel->setHex(hex);
}

void MainFrameBase::selectHexUnits(HexCoord hex, Selection positions) {
    if (!gameState.map.contains(hex)) return;
    const std::vector<int> indexes = toZeroBased(positions);
    mapView->setHotSpotAndSelection(hex, indexes);
    infoPanel->setHexAndSelection(hex, indexes);
}

void MainFrameBase::selectHexAndScroll(HexCoord hex, ScrollGoal goal) {
    selectHex(hex);
    scrollToHex(hex, goal);
}

void MainFrameBase::forceSelectHexAndScroll(HexCoord hex, ScrollGoal goal) {
    forceSelectHex(hex);
    scrollToHex(hex, goal);
}

void MainFrameBase::selectHexUnitsAndScroll(HexCoord hex, Selection positions, ScrollGoal goal) {
    selectHexUnits(hex, positions);
    scrollToHex(hex, goal);
}

void MainFrameBase::scrollToHex(HexCoord hex, ScrollGoal goal) {
    // Only the scrolling is left out here. The callers have made their selection by then, even
    // while drawing is suspended.
    if (gameState.map.contains(hex) && !mapView->drawingSuspended) mapView->scrollToHex(hex, goal);
}

void MainFrameBase::syncInfoPanelHex() {
    if (infoPanel->hex() != hotSpot()) infoPanel->setHex(hotSpot());
}

void MainFrameBase::selectAllPanelUnits() {
    infoPanel->selectAllUnits(true);
}

void MainFrameBase::setSelectedUnit(const OobEntry* organization) {
    mapView->setHighlightOrganization(organization);
    infoPanel->setHighlightedOrganization(organization);
}

void MainFrameBase::onPanelSelectionChanged() {
    if (!panelListenerEnabled || !gameState.map.contains(hotSpot())) return;
    mapView->setSelectedUnits(infoPanel->selectedIndexes());
    // Under any other highlight the organization does not follow the selection and is left alone.
    if (isAnyOf(mapView->unitHighlight(), UnitHighlight::Organization, UnitHighlight::IndirectFireSpotters)) {
        highlightOrganizationOfSelection();
    }
    showShadeOfSelection();
    statusBar->setHexCoordinates(hotSpot());
}

void MainFrameBase::highlightOrganizationOfSelection() {
    const SelectedUnits units = gameState.selectedUnits(hotSpot(), selectedPositions());
    // With nothing selected the former highlight stays.
    if (units.empty()) return;

    // The first selected unit speaks for the whole selection.
    const HexUnit& unit = units.front();
    if (gameState.sidePlaysUnderFog(unit.side())) {
        // Under fog the highlight is removed, as it would show which units belong together.
        setSelectedUnit(nullptr);
    } else if (mapView->unitHighlight() != UnitHighlight::IndirectFireSpotters) {
        setSelectedUnit(unit.unit->parent);
    } else if (unit.has(Capability::IndirectFire)) {
        setSelectedUnit(gameState.commandFormation(unit, CommandLink::ParentOrHq));
    }
}

void MainFrameBase::showShadeOfSelection() {
    switch (mapView->shadeMode()) {
        case ShadeMode::CommandRange: showCommandRangeOfSelection(); break;
        case ShadeMode::Target:
        case ShadeMode::MaximumRange: showRangeOfSelection(); break;
        case ShadeMode::Reachable: showReachableHexesOfSelection(); break;
        default: break;
    }
}

void MainFrameBase::showCommandRangeOfSelection() {
    showShadeFromSelection([](const HexUnit& unit) { return unit.unit->isHq(); });
}

void MainFrameBase::showRangeOfSelection() {
    showShadeFromSelection([](const HexUnit&) { return true; });
}

// The first unit that qualifies and is not under fog becomes the source of the shade, and the
// search ends there. A qualifying unit under fog turns the shade off, and the search goes on. The
// full redraw is reached only when no source was found.
void MainFrameBase::showShadeFromSelection(bool (*qualifies)(const HexUnit&)) {
    for (const HexUnit& unit : gameState.selectedUnits(hotSpot(), selectedPositions())) {
        if (!qualifies(unit)) continue;
        if (!gameState.sidePlaysUnderFog(unit.side())) {
            mapView->setShadeSource(unit, hotSpot());
            return;
        }
        mapView->setShadeMode(ShadeMode::Off);
    }
    mapView->redrawAll(TerrainLayer::Keep);
}

void MainFrameBase::showReachableHexesOfSelection() {
    const StackPositions positions = selectedPositions();
    if (positions.empty()) return;

    const WaitCursor hourglass;
    const bool hidden = gameState.sidePlaysUnderFog(gameState.occupyingSide(hotSpot()));
    // Under fog an empty tree replaces the former one, so planMovePath() cannot use hexes from an
    // earlier selection.
    pathHexes = hidden ? PathTree{} : gameState.reachableHexes(hotSpot(), positions);
    PairList hexes;
    for (const PathNode& node : pathHexes) hexes.append(node.hex);
    mapView->setReachableHexes(std::move(hexes));
}

PairList MainFrameBase::planMovePath(HexCoord start, HexCoord target) {
    PairList route;
    // Nothing is computed anew: the route comes from the tree that showReachableHexesOfSelection()
    // last stored, for the hot spot and selection of that time.
    GameState::pathFromReachable(route, pathHexes, start, target);
    return route;
}

}  // namespace dunmarch

/*
 * Connects the view commands of the main frame to the map window and the info panel. The
 * constructor binds each command to an action, and those that show a state also to a test that
 * reads it from the map or frame whenever asked, so no second copy of the state is kept here. The
 * rest carries out the commands that find and select hexes, units and organizations, mostly by
 * running a dialog and then moving the selection. Holding Alt changes what several of them do.
 */
#include "game/main_frame_view.h"

#include <algorithm>

#include "game/info/place_list_dialog.h"
#include "game/view/view_dialogs.h"
#include "mapview/jump_dialog.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

// The order matters: zoomBy() moves through this table by index, so zooming in from the larger 2D
// view leads to the smaller 3D view.
constexpr std::array modesByMagnification{ViewMode::ZoomOut2D, ViewMode::Normal2D, ViewMode::ZoomOut3D,
                                          ViewMode::Normal3D};

// Each row ties a command to one value of the shade mode. bindShadesAndHighlights() hands over the
// whole table, so a new shade needs only a row here.
constexpr auto shadeCommands = std::to_array<CommandChoice<Command, ShadeMode>>({
    {Command::ShadeVisibleHexes, ShadeMode::Visible},
    {Command::ShadeCommandRange, ShadeMode::CommandRange},
    {Command::ShadeTargetHexes, ShadeMode::Target},
    {Command::ShadeMaximumRange, ShadeMode::MaximumRange},
    {Command::ShadeReachableHexes, ShadeMode::Reachable},
    {Command::ShadeSamCoverage, ShadeMode::SamCoverage},
    {Command::ShadeAirStrikeLimits, ShadeMode::AirStrikeLimits},
    {Command::ShadeProtectedHexes, ShadeMode::Protected},
});

// Targets are highlighted by the artillery dialog, not from the menu.
constexpr auto highlightCommands = std::to_array<CommandChoice<Command, UnitHighlight>>({
    {Command::HighlightSpotted, UnitHighlight::Spotted},
    {Command::HighlightUsedMovement, UnitHighlight::UsingMovementPoints},
    {Command::HighlightDisrupted, UnitHighlight::DisruptedOrBroken},
    {Command::HighlightHeadquarters, UnitHighlight::Headquarters},
    {Command::HighlightEngineers, UnitHighlight::Engineers},
    {Command::HighlightNonFullStrength, UnitHighlight::NonFullStrength},
    {Command::HighlightFixed, UnitHighlight::Fixed},
    {Command::HighlightIsolated, UnitHighlight::Isolated},
    {Command::HighlightOrganization, UnitHighlight::Organization},
    {Command::HighlightLowAmmoOrFuel, UnitHighlight::LowOnAmmoOrFuel},
    {Command::HighlightHighFatigue, UnitHighlight::HighFatigue},
    {Command::HighlightDetached, UnitHighlight::Detached},
    {Command::HighlightCommanded, UnitHighlight::Commanded},
    {Command::HighlightRoadStacking, UnitHighlight::RoadStackingLimits},
    {Command::HighlightSingleUse, UnitHighlight::SingleUse},
    {Command::HighlightSpotters, UnitHighlight::IndirectFireSpotters},
});

}  // namespace

// The map window must exist by now, since bindToggles() copies the pointer to it into the bound
// actions.
MainFrameView::MainFrameView() {
    bindToggles();
    bindViewModes();
    bindShadesAndHighlights();
    commands.bind(Command::Locations, {this, &MainFrameView::onLocations});
    commands.bind(Command::ShowOrganization, {this, &MainFrameView::onShowOrganization});
    commands.bind(Command::FindUnit, {this, &MainFrameView::onFindUnit});
    commands.bind(Command::ShowJumpDialog, {this, &MainFrameView::onJump});
    commands.bind(Command::HexByCoordinate, {this, &MainFrameView::onHexByCoordinate});
    commands.bind(Command::NextStack, {this, &MainFrameView::onNextStack});
}

// The base class goes first. The initial view then takes the same path as a menu choice, including
// its test of the Alt key.
void MainFrameView::onCreate() {
    MainFrameAssault::onCreate();
    setViewModeFromMenu(options.initialView);
}

// --- What the map shows

void MainFrameView::bindToggles() {
    // Says which state earns the check mark. Commands named "Off" are bound to getters that tell
    // whether the thing is shown, so their mark must be the inverse.
    enum class Checked { WhenOn, WhenOff };
    const auto bind = [this](Command command, auto isOn, auto set, Checked checked = Checked::WhenOn) {
        // The map window is captured itself: g++ 12 under UBSan miscompiles a member pointer call on a member that is
        // reached through a captured `this`.
        MapView* view = mapView;
        // Everything is captured by copy, as the locals are gone when the command is chosen. For
        // UnitsOff with units hidden, the getter gives false and the comparison with WhenOn gives
        // false too; they are equal, so the command is checked.
        commands.bindChecked(
            command, [=] { (view->*set)(!(view->*isOn)()); },
            [=] { return (view->*isOn)() == (checked == Checked::WhenOn); });
    };
    bind(Command::UnitsOff, &MapView::unitsShown, &MapView::setUnitsShown, Checked::WhenOff);
    bind(Command::UnitBasesOff, &MapView::unitBasesShown, &MapView::setUnitBasesShown, Checked::WhenOff);
    bind(Command::ShowObjectives, &MapView::objectivesShown, &MapView::setObjectivesShown);
    bind(Command::ShowSupplySources, &MapView::supplySourcesShown, &MapView::setSupplySourcesShown);
    bind(Command::MapContours, &MapView::showContours, &MapView::setMapContours);
    bind(Command::SpecialMarkersOnTop, &MapView::specialMarkersOnTop, &MapView::setSpecialMarkersOnTop);
    bind(Command::ShowAiOrders, &MapView::showAiOrders, &MapView::setShowAiOrders);
    bind(Command::LocalSupplyValues, &MapView::showLocalSupplyValues, &MapView::setShowLocalSupplyValues);
    bind(Command::AreaBoundaries, &MapView::showAreaBoundaries, &MapView::setAreaBoundaries);
    // Bound by hand because this state belongs to the frame and not to the map window, which the
    // helper above works on.
    commands.bindChecked(
        Command::FullScreenMap, [this] { toggleFullScreenMap(); }, [this] { return fullScreenMap; });
}

void MainFrameView::bindViewModes() {
    const auto bind = [this](Command command, ViewMode mode) {
        commands.bindChecked(
            command, [this, mode] { setViewModeFromMenu(mode); }, [this, mode] { return mapView->viewMode() == mode; });
    };
    bind(Command::View2DZoomOut, ViewMode::ZoomOut2D);
    bind(Command::View2DNormal, ViewMode::Normal2D);
    bind(Command::View3DNormal, ViewMode::Normal3D);
    bind(Command::View3DZoomOut, ViewMode::ZoomOut3D);
    commands.bind(Command::ZoomIn, [this] { zoomBy(1); });
    commands.bind(Command::ZoomOut, [this] { zoomBy(-1); });
}

// Normally the view is centred on the hot spot; with Alt held the centre stays where it is.
void MainFrameView::setViewModeFromMenu(ViewMode mode) {
    mapView->setViewMode(mode, isAltHeld() ? ViewCentre::Unchanged : ViewCentre::HotSpot);
}

// From Normal2D, at index 1, a step of 1 gives index 2, ZoomOut3D. From Normal3D it gives 4, which
// is past the end, and nothing happens. The index is signed, so a step down from 0 gives -1 and is
// caught as well. A mode outside the table would count as index 4.
void MainFrameView::zoomBy(int steps) {
    const auto next =
        std::ranges::find(modesByMagnification, mapView->viewMode()) - modesByMagnification.begin() + steps;
    if (next >= 0 && next < std::ssize(modesByMagnification)) setViewModeFromMenu(modesByMagnification[next]);
}

void MainFrameView::bindShadesAndHighlights() {
    const auto chooseShade = [this](ShadeMode mode) {
        // The mode is set first, so that the shade is then worked out for the new mode.
        mapView->setShadeMode(mode);
        showShadeOfSelection();
    };
    commands.bindChoices<ShadeMode>(shadeCommands, chooseShade, [this] { return mapView->shadeMode(); });
    commands.bindChoices<UnitHighlight>(
        highlightCommands, [this](UnitHighlight highlight) { onHighlight(highlight); },
        [this] { return mapView->unitHighlight(); });
}

// Handles three kinds of highlight. Commanded is switched on and off, and needs its hexes worked
// out when it comes on. Organization and IndirectFireSpotters depend on the selected unit. The
// others stand for themselves. The present state is read before any branch, because the branches
// change it.
void MainFrameView::onHighlight(UnitHighlight highlight) {
    const bool isActive = mapView->unitHighlight() == highlight;
    const OobEntry* organization = mapView->highlightedOrganization();
    if (highlight == UnitHighlight::Commanded) {
        isActive ? mapView->setUnitHighlight(UnitHighlight::None) : showCommandedHexes();
    } else if (!isAnyOf(highlight, UnitHighlight::Organization, UnitHighlight::IndirectFireSpotters)) {
        // An organization highlighted until now is deselected before the new highlight is set.
        if (organization != nullptr) setSelectedUnit(nullptr);
        mapView->setUnitHighlight(highlight);
    } else if (isActive && organization != nullptr) {
        // Choosing the active highlight again drops the organization, or with Alt moves up to its
        // parent. Repeated choices with Alt thus climb the order of battle.
        setSelectedUnit(isAltHeld() ? organization->parent : nullptr);
    } else {
        // Reached when the highlight is new, or when it is active but no organization is
        // highlighted yet; both start from the present selection.
        mapView->setUnitHighlight(highlight);
        highlightOrganizationOfSelection();
    }
}

// --- Finding things

void MainFrameView::onLocations() {
    // The mode must be on just while the places are browsed. A return added between these calls
    // would leave the map in it.
    mapView->setLocationsMode(true);
    browsePlaces(LocationDialog(this, gameState.map));
    mapView->setLocationsMode(false);
}

void MainFrameView::onShowOrganization() {
    mapView->setUnitHighlight(UnitHighlight::None);
    OrgDialog dialog(this, gameState);
    // Must be set before the dialog runs, since the dialog calls it at each change of selection so
    // that the map follows the browsing.
    dialog.selectionListener = {this, &MainFrameView::setSelectedUnit};
    // Cancelling passes null, which clears what browsing had selected.
    setSelectedUnit(dialog.runModal() ? dialog.chosenEntry() : nullptr);
}

// The answers are tested from the least found to the most: no entry, an entry of a side under fog,
// a unit, and last an organization, which has no single hex and is only selected. The fog test
// must precede the search on the map, or it would give away where the unit is.
void MainFrameView::onFindUnit() {
    mapView->setUnitHighlight(UnitHighlight::None);
    FindDialog dialog(this, gameState.orderOfBattle);
    if (!dialog.runModal()) return;

    const OobEntry* entry = dialog.foundEntry();
    if (entry == nullptr) {
        setSelectedUnit(nullptr);
        showWarning(this, "Unable to find string in order-of-battle", "Find Error");
    } else if (gameState.sidePlaysUnderFog(entry->side())) {
        setSelectedUnit(nullptr);
        showMessage(this, "Cannot attempt to find units under Extreme FOW", "Find FOW");
    } else if (entry->isUnit()) {
        showUnitOnMap(*entry);
    } else {
        setSelectedUnit(entry);
    }
}

// Tells apart a unit that is not on the map from one whose hex does not show its units at present;
// neither changes the selection here.
void MainFrameView::showUnitOnMap(const OobEntry& unit) {
    const std::optional<UnitPlace> place = gameState.findUnitHex(unit);
    if (!place) {
        showWarning(this, "Unable to find selected unit on map", "Find Error");
    } else if (!gameState.hexShowsUnits(place->hex)) {
        showMessage(this, "Unit is not visible at this time", "Find FOW");
    } else {
        // The hex has to be selected first, because selectUnit() adds to the selection of the hex
        // that the panel shows. Positions count from 1 and panel indexes from 0, so position 1
        // becomes index 0.
        forceSelectHexAndScroll(place->hex, ScrollGoal::InView);
        infoPanel->selectUnit(place->position - 1);
    }
}

void MainFrameView::onJump() {
    JumpDialog dialog(this, *mapView);
    if (!dialog.runModal()) return;
    mapView->jumpToMapPoint(dialog.mapPoint);
    // The jump moves the map alone, so the panel has to be brought to the same hex afterwards.
    syncInfoPanelHex();
}

void MainFrameView::onHexByCoordinate() {
    HexCoorDialog dialog(this, hotSpot());
    if (!dialog.runModal()) return;
    // The dialog hands over whatever was typed, so the range is tested here before the hex is
    // used.
    if (gameState.map.contains(dialog.hex())) {
        selectHexAndScroll(dialog.hex(), ScrollGoal::Centred);
    } else {
        showRefusal("Invalid hex coordinate");
    }
}

// Both refusals come before anything is cleared, so a refused command leaves the blocking hex and
// the undo hexes alone.
void MainFrameView::onNextStack() {
    if (!hasLocalControl()) {
        showRefusal("Cannot advance to next stack under Remote Control");
        return;
    }
    if (gameState.sidePlaysUnderFog(gameState.clock.sideToMove)) {
        showRefusal("Next Stack may not be used when FOW is in effect");
        return;
    }
    clearBlockingHex();
    clearUndoHexes();

    // Remembered before the search, to be compared with the defending hex after it.
    const HexCoord assaulted = gameState.defendingHex();
    // Read once, so that the search, the test and the final selection agree even if the key is let
    // go meanwhile.
    const bool singleUnit = isAltHeld();
    const auto isCommanded = [&](const UnitPlace& place) {
        return singleUnit ? unitsUnderLocalCommand(place.hex, {place.position}) : hexHasCommandedUnit(place.hex);
    };
    std::optional<UnitPlace> next;
    // Passes over places that the player does not command. It stops at the first one that he does,
    // or when the search returns nothing.
    do {
        next = gameState.nextUnitHex(isMoveMode(), singleUnit);
    } while (next && !isCommanded(*next));
    // The search can cancel a pending assault.
    if (assaulted != gameState.defendingHex()) redrawHex(assaulted);

    if (!next) {
        showMessage(this, "All units have been considered", "Next Stack Dialog");
    } else if (singleUnit) {
        selectHexUnitsAndScroll(next->hex, {next->position}, ScrollGoal::InView);
    } else {
        selectHexAndScroll(next->hex, ScrollGoal::InView);
    }
}

}  // namespace dunmarch

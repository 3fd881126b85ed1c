/*
 * Lists places as lines of text and reports the hex of the line that is selected. The derived
 * dialogs go through the labels, the objectives or the supply sources, pass over those not to be
 * shown, and hand the others to addPlace. Lines and positions grow together there, so one row
 * number serves for both. The creator sets selectionListener before the dialog runs.
 */
#include "game/info/place_list_dialog.h"

#include <QFontDatabase>
#include <algorithm>

namespace dunmarch {
namespace {

/// A label's place comes from a file, and may be far too large for a whole number.
int wholePart(double coordinate) {
    // Clamped before the cast, since converting a double outside the range of int is undefined.
    // The fraction is cut off: 7.9 gives 7.
    return static_cast<int>(std::clamp<double>(coordinate, -HexMap::maxHexCount, HexMap::maxHexCount));
}

HeapString objectiveValue(const ScenarioLayer& battle, const ObjectiveCell& objective) {
    if (!objective.isExit()) return formatText("%3d", objective.value);
    // isSide comes first, so that the fog is looked up only for an owner that is one of the sides.
    const bool hidden = isSide(objective.side()) && battle.sidePlaysUnderFog(objective.side());
    return hidden ? "?? X" : formatText("%3d X", objective.exitPoints());
}

}  // namespace

PlaceListDialog::PlaceListDialog(QWidget* parent, const char* name, std::string_view caption, std::string_view heading)
    : Dialog(parent, name, caption, Buttons::OkHelp) {
    body().label(heading);
    placeList = body().list("places", {420, 200});
    // With a fixed-width font, the numbers padded by the formats stand under one another.
    placeList->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    placeList->onDoubleClicked([this] { accept(); });
    placeList->onSelected([this] {
        // The selected row can be negative, which must not be used as an index.
        if (placeList->selectedRow() >= 0) selectionListener(positions[placeList->selectedRow()]);
    });
}

void PlaceListDialog::addPlace(HexCoord hex, std::string_view text) {
    positions.push_back(hex);
    placeList->addLine(text);
}

LocationDialog::LocationDialog(QWidget* parent, const HexMap& map)
    : PlaceListDialog(parent, "LocationDialog", "Location Dialog", "Locations (Label, coordinates)") {
    for (const MapLabel& label : map.labels) {
        const HexCoord hex{wholePart(label.x), wholePart(label.y)};
        if (label.size != 0) addPlace(hex, formatText("%s (%d, %d)", label.text, hex.x, hex.y));
    }
}

ObjectiveDialog::ObjectiveDialog(QWidget* parent, const ScenarioLayer& battle)
    : PlaceListDialog(parent, "ObjectiveDialog", "Objectives Dialog", "Objectives (Owner, location, value)") {
    for (const HexCoord hex : battle.objectives.allHexes()) {
        const ObjectiveCell& objective = battle.objectives[hex];
        if (objective.value == 0) continue;
        const std::string_view owner = nationalityName(objective.nationality);
        // An owner's name of up to 8 characters gets a second tab, to bring its coordinates level
        // with those after longer names.
        addPlace(hex, formatText("%s\t%s(%4d, %4d) \tvalue = %s", owner, owner.size() < 9 ? "\t" : "", hex.x, hex.y,
                                 objectiveValue(battle, objective)));
    }
}

SourceDialog::SourceDialog(QWidget* parent, const ScenarioLayer& battle)
    : PlaceListDialog(parent, "SourceDialog", "Supply Sources Dialog",
                      "Supply Sources (Select to scroll to location)") {
    for (const HexCoord hex : battle.supplyGrid.allHexes()) {
        const SideValueCell& source = battle.supplyGrid[hex];
        // A side that plays under fog does not have its sources listed.
        if (!isSide(source.side) || battle.sidePlaysUnderFog(source.side)) continue;
        const std::string_view name = std::string_view(sideName(source.side)).substr(0, 8);
        // Under explicit supply the value is not printed, but brackets mark a source whose value
        // is 0.
        addPlace(hex, battle.hasRule(Rule::ExplicitSupply)
                          ? formatText(source.value != 0 ? "%s\t(%4d, %4d)" : "[%s]\t(%4d, %4d)", name, hex.x, hex.y)
                          : formatText("%s\t(%4d, %4d) \tvalue = %3d", name, hex.x, hex.y, source.value));
    }
}

}  // namespace dunmarch

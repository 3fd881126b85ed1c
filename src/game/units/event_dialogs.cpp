/*
 * Shows supply variations and air availability changes as lines that are built once, in the
 * constructors, and leaves out a side that plays under fog. A double click on an air change opens
 * UnitListDialog with all its units.
 */
#include "game/units/event_dialogs.h"

#include "game/units/record_list.h"

namespace dunmarch {

SupplyVarDialog::SupplyVarDialog(QWidget* parent, const ScenarioLayer& battle)
    : Dialog(parent, "SupplyVarDialog", "Supply Variation Dialog", Buttons::OkHelp) {
    body().label("Supply Variations:");
    ListBox* list = body().list("variations", {480, 180});
    for (const auto& [date, percent, oneShot, side, delta] : battle.supplyVariations) {
        if (battle.sidePlaysUnderFog(side)) continue;
        // A one-time variation of 30 with a delta of -5 reads as the side's name followed by "30%
        // ONE TIME Change = -5%". The start date is added only while it lies ahead.
        HeapString line =
            formatText("%s %d%% %sChange = %d%%", sideName(side), percent, oneShot ? "ONE TIME " : "", delta);
        if (battle.clock.date < date)
            line += formatText(" Starting %d %s %d", date.day, monthName(date.month), date.year);
        list->addLine(line);
    }
    list->sortItems();
}

AirAvailDialog::AirAvailDialog(QWidget* parent, const ScenarioLayer& battle)
    : Dialog(parent, "AirAvailDialog", "Air Availability Dialog", Buttons::OkHelp) {
    auto* list =
        addRecordList<AirAvailabilityChange>(body(), "changes", "Air Availability Changes", LineOrder::Alphabetical);
    for (const AirAvailabilityChange& change : battle.airAvailabilityChanges) {
        if (change.side() == noSide || battle.sidePlaysUnderFog(change.side())) continue;
        // front() needs at least one unit in the change. With three units, the line names the
        // first and ends in ", ...".
        list->addRecord(change,
                        formatText("%s %s %s %s%s", sideName(change.side()), change.date.text(),
                                   change.available ? "AVAIL" : "NOAVAIL", change.units.front()->nameWithParent(),
                                   change.units.size() > 1 ? ", ..." : ""));
    }
    list->onRecordDoubleClicked(
        [this](const AirAvailabilityChange& change) { UnitListDialog(this, change.units).runModal(); });
}

UnitListDialog::UnitListDialog(QWidget* parent, const std::vector<const OobUnit*>& units)
    : Dialog(parent, "UnitListDialog", "Unit List Dialog", Buttons::Ok) {
    ListBox* list = body().list("units", {520, 180});
    for (const OobUnit* unit : units) {
        HeapString line = unit->name;
        // Climbs from the nearest parent to the top, where parent is null, so a battalion's line
        // could run battalion, regiment, division.
        for (const Organization* above = unit->parent; above != nullptr; above = above->parent)
            line += ", " + above->name;
        list->addLine(line);
    }
}

}  // namespace dunmarch

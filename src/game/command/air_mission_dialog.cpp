/*
 * Offers the ready aircraft of the side to move for a mission against one hex. Each row carries
 * the aircraft's position in the battle's full air unit list, and that position, not the row, is
 * what the dialog returns. The battle is held by reference and must outlive the dialog.
 */
#include "game/command/air_mission_dialog.h"

#include "shell/controls/unit_list_box.h"

namespace dunmarch {

namespace {

// The bracket opened here is closed by the return. A line can read "Name (10 Component 4/6/3 RECON
// Fatigue 2, Wing, Corps)", with the parents from the nearest upwards.
HeapString aircraftLine(const HexUnit& aircraft) {
    const OobUnit& entry = *aircraft.unit;
    HeapString line = formatText("%s (%d %s %d/%d/%d", entry.name, aircraft.strength, entry.component, entry.hardAttack,
                                 entry.softAttack, entry.defense);
    if (entry.is(UnitType::ReconAircraft)) line += " RECON";
    if (entry.is(UnitType::HeavyBomber)) line += " CARPET";
    if (entry.has(Capability::SingleUse)) line += " SINGLE USE";
    if (entry.has(Capability::NightFlying)) line += " NIGHT";
    if (aircraft.fatigue != 0) line += formatText(" Fatigue %d", aircraft.fatigue);
    for (const Organization* above = entry.parent; above != nullptr; above = above->parent) line += ", " + above->name;
    return line + ')';
}

}  // namespace

class AirMissionDialog::AirListBox : public UnitListBox {
public:
    AirListBox(const SpecialAttackLayer& state, HexCoord hex) : battle(state), target(hex) {
        int position = 0;
        for (const HexUnit& aircraft : battle.airUnits) {
            // Counted for skipped aircraft too, from 1, as atPosition expects. If the second of
            // three is not ready, rows 0 and 1 hold positions 1 and 3.
            ++position;
            if (aircraft.unit->side() == battle.clock.sideToMove && battle.isAirUnitReady(aircraft)) {
                addLine(aircraftLine(aircraft))->setData(Qt::UserRole, position);
            }
        }
    }

    // A row without an item gives 0, which no aircraft has, so chosenAirUnit returns 0 when
    // nothing is selected.
    int positionAt(int row) const { return item(row) != nullptr ? item(row)->data(Qt::UserRole).toInt() : 0; }
    const HexUnit* unitAt(int row) const override { return battle.airUnits.atPosition(positionAt(row)); }
    bool isItemGreyed(int row) const override {
        // The row must exist, as the result is dereferenced. Recon aircraft are never greyed;
        // others are when they may not strike the target.
        const HexUnit& aircraft = *unitAt(row);
        return !aircraft.is(UnitType::ReconAircraft) && !battle.checkAirStrikeTarget(aircraft, target);
    }

private:
    const SpecialAttackLayer& battle;
    HexCoord target;
};

AirMissionDialog::AirMissionDialog(QWidget* parent, const SpecialAttackLayer& battle, HexCoord target)
    : Dialog(parent, "AirMissionDialog", "Air Mission Dialog"), list(new AirListBox(battle, target)) {
    body().label("Available Air Support:");
    body().add("aircraft", list)->setMinimumSize(640, 200);
}

int AirMissionDialog::chosenAirUnit() const {
    return list->positionAt(list->selectedRow());
}

}  // namespace dunmarch

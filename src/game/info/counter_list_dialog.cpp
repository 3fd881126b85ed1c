/*
 * Fills a dialog's list with one line for each unit and keeps a copy of the unit beside it, so
 * that a row leads back to its unit.
 */
#include "game/info/counter_list_dialog.h"

namespace dunmarch {

void CounterListBox::addUnit(const HexUnit& unit, std::string_view text) {
    units.push_back(unit);
    addLine(text);
}

const HexUnit* CounterListBox::unitAt(int row) const {
    // A row without a unit gives null. The pointer is good only until the next addUnit, which may
    // move the vector's contents.
    const int index = itemOfRow(row, std::ssize(units));
    return index >= 0 && index < std::ssize(units) ? &units[index] : nullptr;
}

CounterListDialog::CounterListDialog(QWidget* parent, const SList<HexUnit>& units, bool graphicalIcons)
    : Dialog(parent, "CounterListDialog", "Unit List Dialog", Buttons::Ok) {
    CounterListBox* list = body().add("units", new CounterListBox);
    list->setMinimumSize(420, 220);
    list->setGraphicalIcons(graphicalIcons);
    for (const HexUnit& unit : units) {
        HeapString text = unit.unit->nameWithParent();
        text += unit.has(Status::TravelMode) ? " (T)" : unit.has(Status::RailMode) ? " (R)" : "";
        list->addUnit(unit, text);
    }
}

}  // namespace dunmarch

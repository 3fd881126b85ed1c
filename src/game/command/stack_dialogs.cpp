/*
 * Shows the units of a hex as a list, either to select several of them or to pick one as a target.
 * Lines are added in the order of the stack, so row 0 stands for position 1. The stack can change
 * while a dialog is open: the selection is therefore kept by unit and translated into positions at
 * the end, and the target list tests its firers again each time it is asked whether a line is
 * grey.
 */
#include "game/command/stack_dialogs.h"

#include <algorithm>

namespace dunmarch {

namespace {

/// "[120 Men] 1st Rifles", or under fog of war "[XXX Men] ...".
HeapString unitLine(const ParameterLayer& battle, const HexUnit& unit, HexCoord hex) {
    const StrengthCategory category = unit.unit->strengthCategory();
    const HeapString name = battle.unitText(unit, hex, ReportReader::Opponent);
    if (battle.sidePlaysUnderFog(unit.side())) {
        return formatText("[%s %s] %s", formationSizeSymbol(unit.strength), strengthNoun(category), name);
    }
    return formatText("[%d %s] %s", unit.strength, strengthNoun(category, unit.strength), name);
}

class TargetListBox : public HexUnitListBox {
public:
    // A firing hex that is off the map gets an empty stack, so that stackAt is not asked about it.
    TargetListBox(const FireRulesLayer& state, HexCoord from, Selection positions)
        : HexUnitListBox(state),
          rules(state),
          firingHex(from),
          firerCount(std::ssize(positions)),
          firers(state.map.contains(from) ? state.stackAt(from) : UnitStack{}, positions) {}

    bool isItemGreyed(int row) const override {
        const HexUnit* target = unitAt(row);
        // A row without a unit does not count as grey; targetPosition copes with it through the
        // row number.
        if (target == nullptr) return false;
        // An air strike has no firers to test, and here rules out just the helicopters in flight.
        if (firerCount == 0) return target->isFlyingHelicopter();
        // Messages applied while the dialog is open can take firers away, or shift them in their stack.
        const StackPositions positions = firers.positionsIn(rules.stackAt(firingHex));
        // One missing firer greys every target, because the order was given for the whole group.
        if (std::ssize(positions) != firerCount) return true;
        // A single firer that cannot hit the target is enough to grey it: the group fires together
        // or not at all.
        return std::ranges::any_of(rules.selectedUnits(firingHex, positions), [&](const HexUnit& firer) {
            return !rules.validateFireAtUnit(firer, firingHex, *target, hex);
        });
    }

private:
    const FireRulesLayer& rules;
    HexCoord firingHex;
    /// 0 for an air strike.
    std::ptrdiff_t firerCount;
    TrackedUnits firers;
};

}  // namespace

StackDialog::StackDialog(QWidget* parent, const char* name, std::string_view caption, const ParameterLayer& battle,
                         HexCoord hex, HexUnitListBox* unitList)
    : Dialog(parent, name, caption), list(body().add("units", unitList)) {
    list->hex = hex;
    list->setMinimumSize(560, 200);
    for (const HexUnit& unit : battle.stackAt(hex)) list->addLine(unitLine(battle, unit, hex));
}

SelectionDialog::SelectionDialog(QWidget* parent, const ParameterLayer& battle, HexCoord hex, Selection selected)
    : StackDialog(parent, "SelectionDialog", "Selection Dialog", battle, hex, new HexUnitListBox(battle)),
      battle(battle) {
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Remembers which unit each row showed, since the row numbers stop matching the stack once it
    // changes.
    for (const HexUnit& unit : battle.stackAt(hex)) listed.push_back(unit.unit);
    for (int position : selected) {
        // Positions count from 1 and rows from 0. A position beyond the list finds no line and is
        // ignored.
        if (QListWidgetItem* line = list->item(position - 1)) line->setSelected(true);
    }
}

// Goes by unit, not by row. If rows 0 and 2 are ticked and the unit of row 0 has since left, the
// other now stands at position 2, and the result is {2}. Units that are gone drop out, so the
// result can be empty.
StackPositions SelectionDialog::selection() const {
    std::vector<const OobUnit*> ticked;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) ticked.push_back(listed[static_cast<std::size_t>(row)]);
    }
    StackPositions positions;
    const UnitStack& stack = battle.stackAt(list->hex);
    for (const HexUnit& unit : stack) {
        if (std::ranges::find(ticked, unit.unit) != ticked.end()) positions.push_back(stack.positionOf(unit));
    }
    return positions;
}

TargetDialog::TargetDialog(QWidget* parent, const FireRulesLayer& battle, HexCoord from, Selection firers,
                           HexCoord target)
    : StackDialog(parent, "TargetDialog", "Target Dialog", battle, target, new TargetListBox(battle, from, firers)) {
    int row = 0;
    while (row < list->count() && list->isItemGreyed(row)) ++row;
    // Starts on the first line that is not grey, or with no selection if they all are.
    list->selectRow(row < list->count() ? row : -1);
}

int TargetDialog::targetPosition() const {
    const int row = list->selectedRow();
    // Asked again on closing, as a target may have turned grey meanwhile. Without a selection the
    // row is -1, which also comes out as 0.
    return list->isItemGreyed(row) ? 0 : row + 1;
}

}  // namespace dunmarch

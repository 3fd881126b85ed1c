/*
 * Fills one list with usable units on the map and one with those already deployed, both for the
 * side to move, and keeps the last selection from either in chosen. The Deploy button follows that
 * selection, and the caller looks the unit up again with find once the dialog has closed.
 */
#include "game/units/deception_dialog.h"

namespace dunmarch {

const HexUnit* DeceptionDialog::Choice::find(const GameState& battle) const {
    const UnitStack& stack = (redeploy ? battle.deceptionStacks : battle.stacks)[hex];
    const auto found = std::ranges::find(stack, unit, &HexUnit::unit);
    return found != stack.end() ? &*found : nullptr;
}

DeceptionDialog::DeceptionDialog(QWidget* parent, const GameState& state, HexCoord targetHex)
    : Dialog(parent, "DeceptionDialog", "Deception Unit Dialog"), battle(state), target(targetHex) {
    okButton()->setText("&Deploy");
    addList("available", "Available Deception Units:", false);
    addList("deployed", "Deployed Deception Units:", true)->setEnabled(battle.canRedeployDeception());
}

RecordList<DeceptionDialog::Choice>* DeceptionDialog::addList(const char* name, std::string_view heading,
                                                              bool deployed) {
    auto* list = addRecordList<Choice>(body(), name, heading, LineOrder::Alphabetical, {460, 120});
    const UnitStackGrid& stacks = deployed ? battle.deceptionStacks : battle.stacks;
    for (const HexCoord hex : stacks.occupiedHexes()) {
        for (const HexUnit& unit : stacks[hex]) {
            // A deployed unit needs no further test here; one on the map must have the capability
            // and must not be broken.
            const bool usable = deployed || (unit.has(Capability::DeceptionUnit) && !unit.has(Status::Broken));
            if (!usable || unit.unit->side() != battle.clock.sideToMove) continue;
            HeapString line = joinText(unit.isUnmoved() ? "" : "X ", battle.unitName(unit));
            if (unit.unit->parent != nullptr) line += ", " + unit.unit->parent->name;
            list->addRecord({unit.unit, hex, deployed}, line + hexAtText(hex));
        }
    }
    list->onRecordSelected([this](const Choice& choice) {
        chosen = choice;
        const HexUnit* unit = choice.find(battle);
        // The rules are asked again at each selection. A unit that has left its hex since the
        // lists were filled leaves the button disabled.
        okButton()->setEnabled(unit != nullptr &&
                               battle.canDeployDeception(*unit, choice.hex, target, choice.redeploy));
    });
    return list;
}

}  // namespace dunmarch

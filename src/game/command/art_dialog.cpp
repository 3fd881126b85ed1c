/*
 * Fills and maintains the modeless list of artillery that can still fire. A full listing gathers
 * candidates from the map, and after each shot the same filter runs again over the entries already
 * listed. Entries hold a hex and an id instead of a pointer, so units are looked up afresh and may
 * turn out to be gone. The owner learns of changes through the selection listener, which asks for
 * the selected entry and gets null once the dialog is hidden.
 */
#include "game/command/art_dialog.h"

#include <algorithm>

#include "model/map/hex_geometry.h"
#include "shell/controls/unit_list_box.h"

namespace dunmarch {

namespace {

// True at the first hex within maximum range that the other side occupies, that is at least partly
// spotted, and that passes the fire check. The search is a clamped square, so the exact range is
// left to validateFireAtHex.
bool hasTargetInRange(const TurnStartLayer& battle, const HexUnit& unit, HexCoord from) {
    for (HexCoord hex : battle.occupiedHexes(battle.map.clampSquare(from, unit.unit->maxRange()))) {
        if (battle.occupyingSide(hex) != battle.clock.sideToMove &&
            battle.isSpottedByEnemy(hex) != SpotState::NotSeen && battle.validateFireAtHex(unit, from, hex)) {
            return true;
        }
    }
    return false;
}

}  // namespace

class ArtDialog::ArtListBox : public UnitListBox {
public:
    explicit ArtListBox(const TurnStartLayer& state) : battle(state) {}

    const ArtilleryEntry* entryAt(int row) const {
        return row >= 0 && row < std::ssize(entries) ? &entries[static_cast<std::size_t>(row)] : nullptr;
    }
    const HexUnit* unitAt(int row) const override {
        const ArtilleryEntry* entry = entryAt(itemOfRow(row, std::ssize(entries)));
        return entry != nullptr ? battle.findUnitById(entry->hex, entry->id) : nullptr;
    }
    bool isItemGreyed(int row) const override { return entryAt(row) == nullptr || !entryAt(row)->hasTarget; }

    /// Lists those of the candidates that can fire, and keeps the selection on its row.
    void showAble(const std::vector<ArtilleryEntry>& candidates) {
        // Read before removeLines, which takes the selection away with the lines.
        const int selected = selectedRow();
        std::vector<ArtilleryEntry> able;
        removeLines();
        for (const ArtilleryEntry& entry : candidates) {
            const HexUnit* unit = battle.findUnitById(entry.hex, entry.id);
            if (unit == nullptr || !battle.canFire(*unit)) continue;
            able.push_back({entry.hex, entry.id, hasTargetInRange(battle, *unit, entry.hex)});
            addLine(unit->unit->name + hexAtText(entry.hex));
        }
        // Replaced after the loop, because dropUnable passes this very vector as the candidates.
        entries = std::move(able);
        // The trial fire checks above may leave a blocking hex behind, which must not be taken for
        // the result of a real order.
        battle.clearBlockingHex();
        // Keeps the row, not the unit: if row 4 was selected and two lines remain, row 1 is
        // selected. An empty list gives -1, which is no selection.
        selectRow(std::min(selected, count() - 1));
    }
    void dropUnable() { showAble(entries); }

private:
    const TurnStartLayer& battle;
    std::vector<ArtilleryEntry> entries;
};

ArtDialog::ArtDialog(QWidget* parent, const TurnStartLayer& state, Callback selectListener,
                     const Callback& findListener)
    : Dialog(parent, "ArtDialog", "Artillery Dialog", Buttons::OkHelp),
      battle(state),
      list(body().add("artillery", new ArtListBox(state))),
      onSelect(std::move(selectListener)) {
    list->setMinimumSize(340, 180);
    list->onSelected(onSelect);
    list->onDoubleClicked(findListener);
    addButton("find", "&Find", findListener);
}

bool ArtDialog::showArtillery() {
    std::vector<ArtilleryEntry> candidates;
    for (HexCoord hex : battle.occupiedHexes()) {
        if (battle.occupyingSide(hex) != battle.clock.sideToMove) continue;
        for (const HexUnit& unit : battle.stackAt(hex)) {
            if (unit.has(Capability::IndirectFire) && !unit.has(Status::SetupRequired)) {
                candidates.push_back({hex, unit.unit->id});
            }
        }
    }
    list->showAble(candidates);
    if (list->count() == 0) {
        hide();
        return false;
    }
    showModeless();
    // The dialog is already shown at this point, since selectedEntry returns null while it is
    // hidden.
    list->selectRow(0);
    onSelect();
    return true;
}

void ArtDialog::afterFire() {
    list->dropUnable();
    if (list->count() == 0) hide();
    // Also called when the dialog has just been hidden: the listener then finds no entry and can
    // restore the display.
    onSelect();
}

const ArtilleryEntry* ArtDialog::selectedEntry() const {
    return isHidden() ? nullptr : list->entryAt(list->selectedRow());
}

void ArtDialog::setGraphicalIcons(bool on) {
    list->setGraphicalIcons(on);
}

void ArtDialog::onCancel() {
    Dialog::onCancel();
    onSelect();
}

}  // namespace dunmarch

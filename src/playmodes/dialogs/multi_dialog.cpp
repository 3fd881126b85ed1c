/*
 * Shows both sides' players and organizations, and keeps one selected player and one selected
 * organization for the owner to read. Selections in the lists and trees update these two values,
 * and a changed organization is reported through onSelectionChanged. The buttons change nothing
 * here: they call the owner, who alters the roster and then asks for a refresh. The organization
 * points into the order of battle, so refreshTrees must follow a change there.
 */
#include "playmodes/dialogs/multi_dialog.h"

#include "playmodes/dialogs/player_views.h"

namespace dunmarch {

MultiDialog::MultiDialog(QWidget* parent, const GameState& state, const PlayerRoster& roster)
    : Dialog(parent, "MultiDialog", "Multi-Player Dialog", Buttons::None), battle(state), players(roster) {
    Controls sides = body().row();
    for (Side side : bothSides) addSide(sides.column(), side);

    Controls buttons = body().row();
    // The lambdas look up the callbacks when a button is pressed, so the owner can set them after
    // construction.
    commanderButtons = {buttons.button("assign", "&Assign", [this] { onAssign(); }),
                        buttons.button("deassign", "&Deassign", [this] { onDeassign(); })};
    hostButtons = {buttons.button("promote", "&Promote", [this] { onPromote(); }),
                   buttons.button("switch", "&Switch", [this] { onSwitch(); })};
    setCommanderControls(false);
    setHostControls(false);
}

void MultiDialog::addSide(Controls column, Side side) {
    column.label(joinText(sideName(side), " Players"));
    PlayerListBox* list = lists[side] = column.add(side == 0 ? "players0" : "players1", new PlayerListBox);
    list->setFixedHeight(90);
    list->onSelected([this, list, side] {
        const int row = list->selectedRow();
        // The roster may have shrunk since the list was filled, so a row past its end counts as no
        // player.
        selectedPlayerId = row >= 0 && row < std::ssize(players[side]) ? players[side][row].playerId : 0;
        lists[otherSide(side)]->selectRow(-1);
    });

    column.label(joinText(sideName(side), " Assignments"));
    AssignmentTree* tree = trees[side] = column.add(side == 0 ? "assignments0" : "assignments1",
                                                    new AssignmentTree(battle.orderOfBattle.entries, players[side]));
    tree->setMinimumSize(250, 180);
    tree->onSelected = [this, tree] { selectOrganization(tree->selectedEntry()); };
}

void MultiDialog::setHostControls(bool on) {
    for (QPushButton* button : hostButtons) button->setEnabled(on);
}

void MultiDialog::setCommanderControls(bool on) {
    for (QPushButton* button : commanderButtons) button->setEnabled(on);
}

void MultiDialog::selectPlayer(PlayerId id) {
    selectedPlayerId = id;
    refreshPlayers();
}

void MultiDialog::selectOrganization(const OobEntry* entry) {
    // Choosing the same entry again stays silent; the owner hears of real changes only.
    if (std::exchange(organization, entry) != entry) onSelectionChanged();
}

void MultiDialog::refreshPlayers() {
    for (Side side : bothSides) {
        lists[side]->fill(players[side], selectedPlayerId);
        trees[side]->markOrganizations();
    }
}

void MultiDialog::refreshTrees() {
    // Cleared without a call to onSelectionChanged. The blocked signals below keep the trees from
    // choosing an entry again while they are being emptied.
    organization = nullptr;
    for (AssignmentTree* tree : trees) {
        const QSignalBlocker silence(tree);
        tree->clearEntries();
    }
    if (isVisible()) fillTrees();
}

void MultiDialog::fillTrees() {
    for (Side side : bothSides) {
        trees[side]->hideSide[side] = battle.sidePlaysUnderFog(side);
        // A side's tree hides the opposing side at all times, and its own side too while that
        // plays under fog. The flags must be set before fill().
        trees[side]->hideSide[otherSide(side)] = true;
        trees[side]->fill();
    }
    refreshPlayers();
}

/// The trees are filled only while the dialog is shown.
void MultiDialog::setVisible(bool visible) {
    if (visible && !isVisible()) fillTrees();
    Dialog::setVisible(visible);
    if (visible) return;
    // This must come before refreshTrees, which clears the organization silently, so that the
    // owner learns that nothing is selected. The window is hidden by now, so refreshTrees empties
    // the trees without filling them again.
    selectOrganization(nullptr);
    refreshTrees();
}

}  // namespace dunmarch

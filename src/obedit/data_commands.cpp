// The Data menu: each command changes the document and then tells the tree.

#include "obedit/dialogs/edit_org_dialog.h"
#include "obedit/dialogs/find_dialog.h"
#include "obedit/dialogs/org_unit_dialog.h"
#include "obedit/document_operations.h"
#include "obedit/editor_frame.h"
#include "platform/message_box.h"

namespace dunmarch {
namespace {

/// Among its siblings; the entry has the same place in the document.
int placeOf(QTreeWidgetItem& item) {
    // Needs an item with a parent, which holds for the items of entries; the item without an entry
    // has to be kept out by the commands' conditions.
    return item.parent()->indexOfChild(&item);
}

}  // namespace

// Pairs the handlers with the conditions under which they may run. The handlers dereference the
// selection and the clipboard without a check of their own, so a condition that is loosened here
// needs a check there.
void EditorFrame::bindDataCommands() {
    using enum EditorCommand;
    const auto hasEntry = [this] { return selectedEntry() != nullptr; };
    const auto copy = [this] { clipboard = cloneEntry(document, *selectedEntry(), CloneIds::Keep); };
    // The clipboard keeps its entry and the document gets a clone, so the same entry can be pasted
    // repeatedly.
    const auto paste = [this] { appendToSelection(pasteClone(document, *clipboard)); };

    commands.bindEnabled(
        Add, [this] { onAdd(); }, [this] { return canAdd(); });
    commands.bindEnabled(
        Edit, [this] { onEdit(); }, hasEntry);
    commands.bindEnabled(
        Delete, [this] { onDelete(); }, hasEntry);
    commands.bindEnabled(Copy, copy, hasEntry);
    commands.bindEnabled(Paste, paste, [this] { return canPaste(); });
    commands.bindEnabled(
        Raise, [this] { moveSelection(-1); }, [this] { return canMove(-1); });
    commands.bindEnabled(
        Lower, [this] { moveSelection(1); }, [this] { return canMove(1); });
    commands.bind(Find, [this] { onFind(); });
    commands.bind(FindNext, [this] { onFindNext(); });
}

Organization* EditorFrame::selectedOrganization() const {
    OobEntry* entry = selectedEntry();
    return entry != nullptr ? entry->asOrganization() : nullptr;
}

// A selected item without an entry stands for the top level of the document, where entries can be
// added too. A unit cannot hold entries.
bool EditorFrame::canAdd() const {
    return tree->selectedItem() != nullptr && (selectedEntry() == nullptr || !selectedEntry()->isUnit());
}

bool EditorFrame::canPaste() const {
    if (!clipboard || !canAdd()) return false;

    // Null is the top level here, since canAdd has ruled out units; it takes any entry.
    const Organization* target = selectedOrganization();
    if (target == nullptr) return true;
    // A larger formation has the smaller echelon value: a Division (3) takes a Battalion (6), but
    // not a Corps (2). A battle group takes every echelon of its own side.
    return target->side() == clipboard->side() &&
           (target->echelon < clipboard->echelon || isBattleGroup(target->echelon));
}

bool EditorFrame::canMove(int places) const {
    if (selectedEntry() == nullptr) return false;

    QTreeWidgetItem& item = *tree->selectedItem();
    // For the first sibling, place 0 - 1 = -1 has no child, and neither has the place after the
    // last, so null disables the command at both ends.
    return item.parent()->child(placeOf(item) + places) != nullptr;
}

void EditorFrame::appendToSelection(std::unique_ptr<OobEntry> entry) {
    Organization* organization = selectedOrganization();
    entry->parent = organization;
    // The document's list takes ownership first, and the tree is then given the stored entry. Both
    // append at the end, which keeps their places equal.
    tree->appendEntry(*tree->selectedItem(), *entriesUnder(document, organization).emplace_back(std::move(entry)));
    changed = true;
}

void EditorFrame::onAdd() {
    OrgUnitAddDialog dialog(this, selectedOrganization());
    if (!dialog.runModal()) return;

    if (std::unique_ptr<OobEntry> entry = dialog.newEntry()) {
        entry->id = takeNextId(document);
        appendToSelection(std::move(entry));
    }
}

void EditorFrame::onEdit() {
    OobEntry& entry = *selectedEntry();
    const bool edited = entry.isUnit() ? editUnit(*entry.asUnit()) : editOrganization(*entry.asOrganization());
    if (!edited) return;

    tree->updateItem(*tree->selectedItem());
    changed = true;
}

bool EditorFrame::editUnit(OobUnit& unit) {
    OrgUnitEditDialog dialog(this, unit);
    if (!dialog.runModal()) return false;

    // The dialog's draft began as a copy of this unit, so whatever the dialog does not show
    // survives the assignment.
    unit = dialog.unit();
    return true;
}

bool EditorFrame::editOrganization(Organization& organization) {
    EditOrgDialog dialog(this, organization);
    if (!dialog.runModal()) return false;

    // Kept because readInto overwrites it, and the question is asked just when the nation differs.
    const Nationality formerNation = organization.nationality;
    dialog.readInto(organization);
    if (organization.nationality != formerNation &&
        askYesNo(this, "Apply nation change to suborganizations?", "Edit Option")) {
        organization.setNationality(organization.nationality);
    }
    return true;
}

void EditorFrame::onDelete() {
    QTreeWidgetItem& item = *tree->selectedItem();
    OobEntryList& siblings = entriesUnder(document, selectedEntry()->parent);
    // Found while the tree still has the item, because the place comes from the tree.
    const auto place = siblings.begin() + placeOf(item);
    // The entry itself moves to the clipboard, so Delete also works as a cut. Its parent is reset
    // since that organization no longer holds it, and the emptied slot is then erased.
    clipboard = std::move(*place);
    clipboard->parent = nullptr;
    siblings.erase(place);
    tree->removeItem(item);
    changed = true;
}

void EditorFrame::moveSelection(int places) {
    QTreeWidgetItem& item = *tree->selectedItem();
    OobEntryList& siblings = entriesUnder(document, selectedEntry()->parent);
    const int place = placeOf(item);
    // Relies on canMove for a valid second place. The tree has to make the same move, or placeOf
    // would later point to a different entry.
    std::swap(siblings[place], siblings[place + places]);
    tree->moveItem(item, place + places);
    changed = true;
}

void EditorFrame::onFind() {
    FindDialog dialog(this);
    if (!dialog.runModal()) return;

    tree->startSearch(dialog.text());
    onFindNext();
}

void EditorFrame::onFindNext() {
    // Without a search, Find Next asks for the text first; onFind then comes back here for the
    // first match.
    if (!tree->hasSearch()) {
        onFind();
    } else if (!tree->findNextEntry()) {
        showMessage(this, "String was not found in data", "Data Find");
    }
}

}  // namespace dunmarch

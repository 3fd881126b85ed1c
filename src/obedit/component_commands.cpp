// The commands that carry values between the units and the nations' component definitions.

#include "obedit/dialogs/change_name_dialog.h"
#include "obedit/dialogs/component_errors.h"
#include "obedit/document_operations.h"
#include "obedit/editor_frame.h"
#include "platform/wait_cursor.h"

namespace dunmarch {

// Each kind of update gets two commands: one for all units, and one for the units that share the
// selected unit's component.
void EditorFrame::bindComponentCommands() {
    using enum EditorCommand;
    const auto bindUpdates = [this](EditorCommand forAll, EditorCommand forSelected, ComponentUpdate update) {
        // Reads the selection when the command runs and dereferences it unchecked, so it depends
        // on `hasUnit` as its condition.
        const auto updateLikeSelected = [this, update] { updateUnits(update, selectedEntry()->asUnit()->component); };
        const auto hasUnit = [this] { return selectedEntry() != nullptr && selectedEntry()->isUnit(); };
        commands.bind(forAll, [this, update] { updateUnits(update); });
        commands.bindEnabled(forSelected, updateLikeSelected, hasUnit);
    };
    bindUpdates(UpdateValues, UpdateUnitValue, ComponentUpdate::Values);
    bindUpdates(UpdateStrength, UpdateUnitStrength, ComponentUpdate::Strength);
    commands.bind(SaveAll, [this] { saveAllComponents(); });
    commands.bind(ChangeName, [this] { onChangeName(); });
}

void EditorFrame::updateUnits(ComponentUpdate update, const std::optional<HeapString>& component) {
    WaitCursor waitCursor;
    ComponentLibraries libraries = loadComponentLibraries();
    // A damaged library still supplies the definitions that were read before the damage.
    applyComponents(document, libraries, update, component);
    tree->relabelEntries(*tree->root());
    changed = true;
    // The normal cursor returns before any message about damage can appear.
    waitCursor.restore();

    for (const auto& [nation, library] : libraries) reportDamage(this, library, nation);
}

void EditorFrame::saveAllComponents() {
    ComponentLibraries libraries = loadComponentLibraries();
    harvestComponents(document, libraries);
    for (const auto& [nation, library] : libraries) {
        // Nations without definitions are skipped, so no empty file is written for them.
        if (!library.definitions.empty()) saveOrReport(this, library, nation);
    }
}

void EditorFrame::onChangeName() {
    ChangeNameDialog dialog(this);
    // Positions count from 1, and 0 means that nothing was chosen. Position 3 is thus index 2 in
    // the library, which is loaded again below and must have the order that the dialog showed.
    if (!dialog.runModal() || dialog.position() == 0 || dialog.newName().empty()) return;

    ComponentLibrary library = loadComponentLibrary(dialog.nation());
    if (dialog.position() > library.definitions.size()) return;

    const HeapString oldName = std::exchange(library.definitions[dialog.position() - 1].name, dialog.newName());
    // The file is saved before the units are renamed. If saving fails, the document keeps the old
    // name and still matches the file.
    if (!saveOrReport(this, library, dialog.nation())) return;

    renameComponent(document, dialog.nation(), oldName, dialog.newName());
    tree->relabelEntries(*tree->root());
    changed = true;
}

}  // namespace dunmarch

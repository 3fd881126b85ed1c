/*
 * Lets the user pick a nation, then one of its components, and type a new name. Choosing a nation
 * loads its library afresh and refills the list of old names. That list keeps the order of the
 * sorted library, because the caller gets the choice as a position and not as a name.
 */
#include "obedit/dialogs/change_name_dialog.h"

#include "obedit/component_library.h"
#include "obedit/dialogs/entry_fields.h"

namespace dunmarch {

ChangeNameDialog::ChangeNameDialog(QWidget* parent)
    : Dialog(parent, "ChangeNameDialog", "Change Name Dialog", Buttons::OkCancel),
      nations(body().field("&Nation").comboBox("nation")),
      oldNames(body().field("O&ld Name").comboBox("oldName")),
      newNameField(nameField(body().field("Ne&w Name"), "newName")) {
    listNations(*nations);
    // Done before the connection, so that opening the dialog reads no library.
    nations->setCurrentIndex(-1);
    connect(nations, &QComboBox::currentIndexChanged, this, [this] { listOldNames(); });
}

Nationality ChangeNameDialog::nation() const {
    return chosenValue(*nations, Nationality::None);
}

HeapString ChangeNameDialog::newName() const {
    return enteredText(newNameField->text());
}

void ChangeNameDialog::listOldNames() {
    oldNames->clear();
    const ComponentLibrary library = loadComponentLibrary(nation());
    for (const ComponentDefinition& definition : library.definitions) oldNames->addItem(toQString(definition.name));
    // Qt selects the first line added to an empty list; this leaves the choice to the user.
    oldNames->setCurrentIndex(-1);
}

}  // namespace dunmarch

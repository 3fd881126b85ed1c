/*
 * Fills, shows and reads the controls that the entry dialogs have in common. The lists carry the
 * enumeration value in each line's data, so reading does not depend on a line's text or place. A
 * dialog fills the lists first, then shows an entry, and finally reads the controls back into one.
 */
#include "obedit/dialogs/entry_fields.h"

#include <QFileInfo>

#include "model/oob/organization.h"
#include "obedit/display_names.h"

namespace dunmarch {

void listNations(QComboBox& list, const OobEntry* ally) {
    for (const Nationality nation : allNationalities) {
        if (ally != nullptr && nationalitySide(nation) != ally->side()) continue;
        if (QFileInfo(nationalityToken(nation)).isDir()) list.addItem(nationalityName(nation), toInt(nation));
    }
    // Sorting by the shown name moves each value along with its line.
    list.model()->sort(0);
}

void listEchelons(QComboBox& list, const std::function<bool(Echelon)>& isOffered) {
    for (const Echelon echelon : allEchelons) {
        if (isOffered(echelon)) list.addItem(echelonName(echelon), toInt(echelon));
    }
    list.setMaxVisibleItems(echelonCount);
}

bool isBelowParentEchelon(Echelon echelon, const OobEntry& entry) {
    const Organization* above = entry.parent;
    // Skips one battle group: below a Kampfgruppe in a Division (3), a Brigade (4) passes and a
    // Corps (2) does not.
    if (above != nullptr && isBattleGroup(above->echelon)) above = above->parent;
    return above == nullptr || echelon > above->echelon;
}

QLineEdit* nameField(Controls place, const char* name, std::string_view text) {
    QLineEdit* field = place.textField(name, text);
    field->setMaxLength(maxTextLength);
    field->setMinimumWidth(260);
    return field;
}

HeapString enteredText(QString text, const HeapString& former) {
    // Compares the shown forms, so text that was not edited returns the original bytes without a
    // conversion.
    if (text == toQString(former)) return former;
    // Line ends can be pasted into a field.
    return toBytes(text.replace('\n', ' ').replace('\r', ' '));
}

EntryFields::EntryFields(Controls place)
    : nation(place.field("&Nation").comboBox("nation")),
      category(place.field("&Category").comboBox("category")),
      name(nameField(place.field("Na&me"), "name")) {}

void EntryFields::show(const OobEntry& entry) const {
    selectValue(*nation, entry.nationality);
    selectValue(*category, entry.echelon);
    name->setText(toQString(entry.name));
}

void EntryFields::readInto(OobEntry& entry) const {
    // An entry's value that the list does not offer leaves no line selected, and so survives OK
    // unchanged.
    entry.nationality = chosenValue(*nation, entry.nationality);
    entry.echelon = chosenValue(*category, entry.echelon);
    entry.name = enteredText(name->text(), entry.name);
}

}  // namespace dunmarch

/*
 * Offers an organization the echelons that fit between its parent and its children, then shows its
 * present values.
 */
#include "obedit/dialogs/edit_org_dialog.h"

#include <algorithm>

namespace dunmarch {

EditOrgDialog::EditOrgDialog(QWidget* parent, const Organization& organization)
    : Dialog(parent, "EditOrgDialog", "Edit Organization Dialog"), fields(body()) {
    Echelon lowestChildEchelon = Echelon::Platoon;
    // The smallest value is the highest child: Brigade (4) and Battalion (6) give 4, so under a
    // Corps (2) just Division (3) is offered, besides battle groups.
    for (const auto& child : organization.children) lowestChildEchelon = std::min(lowestChildEchelon, child->echelon);
    const bool parentIsTaskGroup = organization.parent != nullptr && isBattleGroup(organization.parent->echelon);

    listNations(*fields.nation, &organization);
    listEchelons(*fields.category, [&](Echelon echelon) {
        if (isBattleGroup(echelon)) return !parentIsTaskGroup;
        return isBelowParentEchelon(echelon, organization) && echelon < lowestChildEchelon;
    });
    // Comes after the lists are filled, since a value can be selected only if a line carries it.
    fields.show(organization);
}

}  // namespace dunmarch

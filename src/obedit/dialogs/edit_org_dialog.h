#pragma once

#include "model/oob/organization.h"
#include "obedit/dialogs/entry_fields.h"
#include "platform/dialog.h"

namespace dunmarch {

/// Nation, echelon and name of an organization.
class EditOrgDialog : public Dialog {
public:
    EditOrgDialog(QWidget* parent, const Organization& organization);

    void readInto(Organization& organization) const { fields.readInto(organization); }

private:
    EntryFields fields;
};

}  // namespace dunmarch

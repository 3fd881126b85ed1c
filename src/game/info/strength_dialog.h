#pragma once

#include "model/scenario_layer.h"
#include "platform/dialog.h"

class QTreeWidgetItem;

namespace dunmarch {

/// The name, then " (120 Men, 8 Guns)" or " *** Not Present ***".
HeapString strengthLine(std::string_view name, StrengthTotals totals);

/// Both sides' organizations, with what is left of each.
class StrengthDialog : public Dialog {
public:
    StrengthDialog(QWidget* parent, const ScenarioLayer& battle);

private:
    void insertEntry(const OobEntry& entry, QTreeWidgetItem* parent);

    const StrengthById totals;
};

}  // namespace dunmarch

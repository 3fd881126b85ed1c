#pragma once

#include <utility>
#include <vector>

#include "model/battle/optional_rules.h"
#include "platform/dialog.h"

namespace dunmarch {

/// One check box for each optional rule that players may choose.
class RuleDialog : public Dialog {
public:
    enum class Access { Editable, Locked };

    RuleDialog(QWidget* parent, OptionalRules rules, Access access);

    /// The rules that are checked, however the dialog was ended. A rule without a box is off.
    OptionalRules ruleMask() const;

private:
    void onDefault();
    void explainLock();

    bool locked;
    std::vector<std::pair<Rule, QCheckBox*>> boxes;
};

}  // namespace dunmarch

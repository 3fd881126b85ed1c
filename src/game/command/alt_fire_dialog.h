#pragma once

#include "platform/dialog.h"
#include "rules/fire_rules_layer.h"

namespace dunmarch {

/// Asks which munition the selected units are to fire.
class AltFireDialog : public Dialog {
public:
    AltFireDialog(QWidget* parent, const FireRulesLayer& battle, HexCoord hex, Selection firers);

    Munition choice() const { return chosen; }

private:
    Munition chosen = Munition::Ordinary;
};

}  // namespace dunmarch

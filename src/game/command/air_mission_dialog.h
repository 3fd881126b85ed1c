#pragma once

#include "platform/dialog.h"
#include "rules/special_attack_layer.h"

namespace dunmarch {

/// Asks which of the side's ready aircraft is to fly. Those that may not strike the target are grey.
class AirMissionDialog : public Dialog {
public:
    AirMissionDialog(QWidget* parent, const SpecialAttackLayer& battle, HexCoord target);

    /// A position in the battle's `airUnits`; 0 when none is chosen.
    int chosenAirUnit() const;

private:
    class AirListBox;

    AirListBox* list;
};

}  // namespace dunmarch

#pragma once

#include <vector>

#include "model/scenario_layer.h"
#include "platform/dialog.h"

namespace dunmarch {

class SupplyVarDialog : public Dialog {
public:
    SupplyVarDialog(QWidget* parent, const ScenarioLayer& battle);
};

/// When air units come and go.
class AirAvailDialog : public Dialog {
public:
    AirAvailDialog(QWidget* parent, const ScenarioLayer& battle);
};

/// Units by name, each with all the organizations above it.
class UnitListDialog : public Dialog {
public:
    UnitListDialog(QWidget* parent, const std::vector<const OobUnit*>& units);
};

}  // namespace dunmarch

#pragma once

#include "platform/dialog.h"
#include "rules/fire_rules_layer.h"
#include "shell/controls/unit_list_box.h"

namespace dunmarch {

/// Lists the units of one hex, as far as fog of war lets them be known.
class StackDialog : public Dialog {
public:
    void setGraphicalIcons(bool on) { list->setGraphicalIcons(on); }

protected:
    /// Takes the empty list over.
    StackDialog(QWidget* parent, const char* name, std::string_view caption, const ParameterLayer& battle, HexCoord hex,
                HexUnitListBox* unitList);

    HexUnitListBox* list;
};

/// Selects units of a stack. It opens under the mouse.
class SelectionDialog : public StackDialog {
public:
    SelectionDialog(QWidget* parent, const ParameterLayer& battle, HexCoord hex, Selection selected);

    /// Where the ticked units stand in the hex now, from the top. A message applied while the dialog is open can
    /// rewrite the hex: those that left it are not selected.
    StackPositions selection() const;

protected:
    void onInitDialog() override { positionAtMouse(); }

private:
    const ParameterLayer& battle;
    /// The order-of-battle records of the rows, which outlast the hex's unit records.
    std::vector<const OobUnit*> listed;
};

/// Asks which unit of a stack is to be attacked. Those that cannot be are grey.
class TargetDialog : public StackDialog {
public:
    TargetDialog(QWidget* parent, const FireRulesLayer& battle, HexCoord from, Selection firers, HexCoord target);
    /// For an air strike.
    TargetDialog(QWidget* parent, const FireRulesLayer& battle, HexCoord target)
        : TargetDialog(parent, battle, noHex, {}, target) {}

    /// 0 when no unit is chosen, or a grey one.
    int targetPosition() const;
};

}  // namespace dunmarch

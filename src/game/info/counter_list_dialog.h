#pragma once

#include <vector>

#include "platform/dialog.h"
#include "shell/controls/unit_list_box.h"

namespace dunmarch {

/// A unit list that holds its own copies of the units.
class CounterListBox : public UnitListBox {
public:
    void addUnit(const HexUnit& unit, std::string_view text);
    const HexUnit* unitAt(int row) const override;

private:
    std::vector<HexUnit> units;
};

/// Units that are not on the map, each with its symbol, its organization and its mode.
class CounterListDialog : public Dialog {
public:
    CounterListDialog(QWidget* parent, const SList<HexUnit>& units, bool graphicalIcons = false);
};

}  // namespace dunmarch

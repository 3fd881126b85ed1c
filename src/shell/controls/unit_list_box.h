#pragma once

#include "model/scenario_layer.h"
#include "platform/controls.h"

namespace dunmarch {

/// A list whose rows are units, each with its map symbol and a mark when it is Disrupted or Broken. The owner adds the
/// rows' texts; a subclass says which unit a row stands for.
class UnitListBox : public ListBox {
public:
    explicit UnitListBox(QWidget* parent = nullptr);

    /// A row without a unit is not drawn.
    virtual const HexUnit* unitAt(int /*row*/) const { return nullptr; }
    virtual bool isItemGreyed(int /*row*/) const { return false; }

    /// Pictures in place of the standard symbols.
    void setGraphicalIcons(bool on);

private:
    class RowPainter;

    bool graphicalIcons = false;
};

/// The units of one hex, from the top of the stack down.
class HexUnitListBox : public UnitListBox {
public:
    explicit HexUnitListBox(const ScenarioLayer& state, QWidget* parent = nullptr)
        : UnitListBox(parent), battle(state) {}

    const HexUnit* unitAt(int row) const override {
        return battle.map.contains(hex) ? battle.stackAt(hex).unitAt(row + 1) : nullptr;
    }

    HexCoord hex = noHex;

private:
    const ScenarioLayer& battle;
};

}  // namespace dunmarch

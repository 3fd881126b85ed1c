#pragma once

#include <cstddef>

#include "model/scenario_layer.h"
#include "platform/controls.h"

namespace dunmarch {

/// The item that a row of a list of `size` items stands for: row -1 names the last one.
constexpr int itemOfRow(int row, std::ptrdiff_t size) {
    return row == -1 ? static_cast<int>(size) - 1 : row;
}

/// A list whose rows are units, each with its map symbol and a mark when it is Disrupted or Broken. The owner adds the
/// rows' texts; a subclass says which unit a row stands for.
class UnitListBox : public ListBox {
public:
    explicit UnitListBox(QWidget* parent = nullptr);

    /// A row without a unit is not drawn. Row -1 names the last unit (`itemOfRow`).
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

    /// Row -1 comes to position 0, which names the last unit of a stack.
    const HexUnit* unitAt(int row) const override {
        return battle.map.contains(hex) ? battle.stackAt(hex).unitAt(row + 1) : nullptr;
    }

    HexCoord hex = noHex;

private:
    const ScenarioLayer& battle;
};

}  // namespace dunmarch

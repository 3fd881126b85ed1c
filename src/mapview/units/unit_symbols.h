#pragma once

#include "mapview/units/symbol_sheets.h"
#include "model/battle/hex_unit.h"

// Which picture shows a unit. `symbolCellRect` turns a cell into a rectangle of its sheet.

namespace dunmarch {

Symbol symbolIndex(const HexUnit& unit);
/// A cell of the general 2D sheet of that scale.
int unitSymbolCell(const HexUnit& unit, SymbolScale scale = SymbolScale::Large);

Icon iconIndex(const HexUnit& unit);
/// A cell of the large general 2D sheet.
int unitIconCell(const HexUnit& unit);

Figure counterIndex(const HexUnit& unit);
/// A cell of the general 3D sheets, facing Up: add `facingIndex`.
int unitCounterCell(const HexUnit& unit);

/// Up when a file has given the unit no proper facing.
inline int facingIndex(const HexUnit& unit) {
    return unit.facing.isSingle() ? directionIndex(unit.facing) : 0;
}

}  // namespace dunmarch

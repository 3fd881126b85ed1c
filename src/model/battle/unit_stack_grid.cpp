/*
 * Keeps one bit per hex for the occupied stacks and walks an area by searching those bits, so that
 * runs of empty hexes are skipped without touching their stacks.
 */
#include "model/battle/unit_stack_grid.h"

#include <bit>

namespace dunmarch {

OccupiedHexes::Iterator::Iterator(const UnitStackGrid& stacks, HexRect bounds)
    : grid(&stacks), area(bounds), hex(area.hasHexes() ? stacks.nextOccupied({area.xMin, area.yMin}, area) : noHex) {}

OccupiedHexes::Iterator& OccupiedHexes::Iterator::operator++() {
    hex = grid->nextOccupied({hex.x, hex.y + 1}, area);
    return *this;
}

void UnitStackGrid::reset(MapSize size) {
    const auto count = static_cast<std::size_t>(size.hexCount());
    dimensions = size;
    cells.clear();
    cells.resize(count);
    // Rounds up, so 65 hexes take two words. The stacks below keep pointers into this vector, so
    // it must have its final size first.
    occupied.assign((count + wordBits - 1) / wordBits, 0);
    for (std::size_t index = 0; index < count; ++index) {
        cells[index].indexWord = &occupied[index / wordBits];
        cells[index].indexBit = std::uint64_t{1} << (index % wordBits);
    }
}

HexCoord UnitStackGrid::nextOccupied(HexCoord from, const HexRect& area) const {
    for (HexCoord hex = from; hex.x <= area.xMax; hex = {hex.x + 1, area.yMin}) {
        while (hex.y <= area.yMax) {
            const auto index = static_cast<std::size_t>(dimensions.indexOf(hex));
            const std::uint64_t fromHere = occupied[index / wordBits] >> (index % wordBits);
            if ((fromHere & 1U) != 0) return hex;
            // Rows of a column are adjacent bits. At index 70 the shift is 6: a remainder of
            // 0b1000 moves 3 rows down, and a remainder of 0 moves 58, to the next word. A jump
            // past the area's last row ends the column.
            hex.y += fromHere != 0 ? std::countr_zero(fromHere) : static_cast<int>(wordBits - index % wordBits);
        }
    }
    return noHex;
}

}  // namespace dunmarch

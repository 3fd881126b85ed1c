/*
 * Names hex directions and chooses between two of them by how far a third must turn to reach each.
 */
#include "model/map/hex_direction.h"

namespace dunmarch {

HeapString directionName(HexDirection direction) {
    constexpr std::array names{"Up", "Up Right", "Down Right", "Down", "Down Left", "Up Left", "No"};
    return names[directionIndex(direction)];
}

HexDirection nearerDirection(HexDirection a, HexDirection b, HexDirection start) {
    if (!a.isValid() || !b.isValid() || !start.isValid()) return start;
    if (!start.isSingle()) return a;

    // Looks for `a` in positive turns only and for `b` in negative ones. With `a` two steps away
    // and `b` one, `b` wins; at equal distances `a` does.
    for (int steps = 0; steps < directionCount; ++steps) {
        if (start.rotate(steps) == a) return a;
        if (start.rotate(-steps) == b) return b;
    }
    return a;
}

}  // namespace dunmarch

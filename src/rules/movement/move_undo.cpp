/*
 * Keeps a copy of each hex that a move touches, taken before the first change since the last
 * clearUndo, and puts the copies back on undo.
 */
#include "rules/move_undo_layer.h"

namespace dunmarch {

bool MoveUndoLayer::reloadDataFiles() {
    // Comes before the reload, while the saved hexes still fit the size of moveMarks.
    clearUndo();
    const bool filesRead = ParameterLayer::reloadDataFiles();
    moveMarks.reset(map.size());
    return filesRead;
}

void MoveUndoLayer::snapshotHex(HexCoord hex) {
    // A later move through the same hex must not replace its earlier contents.
    if (!map.contains(hex) || undoHexes.contains(hex)) return;
    undoHexes.append(hex);
    snapshots.push_back({hex, stacks[hex], objectives[hex].nationality});
}

void MoveUndoLayer::markMove(HexCoord from, HexCoord to) {
    snapshotHex(from);
    snapshotHex(to);
    moveMarks[from] = HexDirection::between(from, to);
}

void MoveUndoLayer::undoLastMovement() {
    for (HexSnapshot& saved : snapshots) swapHexContents(saved.hex, saved.units, saved.objectiveNationality);
}

void MoveUndoLayer::clearUndo() {
    for (HexCoord hex : undoHexes) moveMarks[hex] = HexDirection::None;
    snapshots.clear();
    undoHexes.clear();
}

}  // namespace dunmarch

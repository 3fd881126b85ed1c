#pragma once

#include <vector>

#include "model/parameter_layer.h"

namespace dunmarch {

/// A hex as it was before a command first changed it.
struct HexSnapshot {
    HexCoord hex;
    UnitStack units;
    Nationality objectiveNationality = Nationality::None;
};

/// Takes back the moves and mode changes made since the record was last cleared. Only stacks and objective owners
/// return: damage, breaches and what has been spotted stay.
class MoveUndoLayer : public ParameterLayer {
public:
    /// Also forgets the record.
    bool reloadDataFiles() override;

    /// Saves the hex, unless it has been saved already or is off the map.
    void snapshotHex(HexCoord hex);
    /// Saves two neighbouring hexes, and notes that units leave the first for the second.
    void markMove(HexCoord from, HexCoord to);

    /// The saved hexes, oldest first.
    PairList listUndoHexes() const { return undoHexes; }
    /// Puts every saved hex back. Follow it with `clearUndo`.
    void undoLastMovement();
    /// Forgets the saved hexes and their move marks.
    void clearUndo();

    /// The direction in which units last left each hex, or `None`. Every marked hex is among `listUndoHexes`.
    HexGrid<HexDirection> moveMarks{map.size()};

private:
    std::vector<HexSnapshot> snapshots;
    /// The hexes of `snapshots`, quick to search.
    PairList undoHexes;
};

}  // namespace dunmarch

#pragma once

#include "rules/line_of_sight_layer.h"

namespace dunmarch {

/// Keeps the `spotted` grids: what each side knows of the battlefield.
class SpottingLayer : public LineOfSightLayer {
public:
    bool reloadDataFiles() override;

    /// Works out afresh what both sides see, and what the side to move detects by noise and dust (with draws).
    void respotAll();
    /// `respotAll`, adding every hex that looks different now to the list unless it holds it.
    void respotAndCollectChanges(PairList& changedHexes);
    /// Identifies the hex for its occupants' enemy (an empty hex: for the side to move), if that side can spot it.
    void spotHex(HexCoord hex);

    /// An unbroken unit of the side has a line of sight to the hex.
    bool canSideSpot(HexCoord hex, Side side) const;
    /// The side has identified the hex or can spot it now. Without a side, the occupants' enemy: false for an empty
    /// hex.
    bool isSpotted(HexCoord hex, Side side = noSide) const;
    /// The target has been detected, or an unbroken unit of the firer's formation sees it.
    bool canSpotForIndirectFire(const HexUnit& firer, HexCoord target) const;

private:
    void spotMutually(HexCoord hex);
    void spotFeatures(HexCoord hex);
    void detectUnits(HexCoord hex);
    void rollDetection(const HexUnit& unit, HexCoord hex, int radius, int percent);

    /// What `spotHex` has identified since the changes were last collected.
    HexGrid<bool> spottedNow{map.size()};
};

}  // namespace dunmarch

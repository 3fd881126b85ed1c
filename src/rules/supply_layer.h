#pragma once

#include <cstdint>
#include <ranges>
#include <vector>

#include "rules/reaction_fire_layer.h"

namespace dunmarch {

/// Traces supply from a side's sources, and isolates the units that it does not reach.
class SupplyLayer : public ReactionFireLayer {
public:
    SupplyLayer();
    bool reloadDataFiles() override;

    /// For the side to move. Returns the list of its isolated units, and appends the hexes in which a unit's isolation
    /// changed, listed already or not.
    HeapString traceSupply(PairList& changedHexes);
    /// The local supply level, in percent, by the last trace. 0 for a hex that the traced side did not hold.
    int supplyLevelAt(HexCoord hex) const;
    /// The ground lets supply pass from the one hex to its neighbour.
    bool supplyStepAllowed(HexCoord from, HexCoord to) const;

protected:
    /// The hexes of the side to move, column by column. The loop may change stacks.
    auto ownHexes() const {
        return std::views::filter(occupiedHexes(), [this](HexCoord hex) { return isOwnHex(hex); });
    }
    bool isOwnHex(HexCoord hex) const { return occupyingSide(hex) == clock.sideToMove; }
    bool isEnemyHex(HexCoord hex) const { return occupyingSide(hex) == enemySide(); }
    Side enemySide() const { return otherSide(clock.sideToMove); }

private:
    /// Whether supply fades along its way.
    enum class Trucks { Off, On };

    void computePassable();
    void propagateSupply();
    void spreadSupply(const std::vector<HexCoord>& sources, Trucks trucks);
    int hexSupplyValue(HexCoord hex, Trucks trucks) const;
    int valueDrawnFrom(HexCoord hex, HexCoord neighbor, Trucks trucks) const;
    int supplyStepCost(HexCoord from, HexCoord to) const;

    HeapString isolationReport(PairList& changedHexes);
    HeapString hexIsolation(HexCoord hex, PairList& changedHexes);

    /// In hundredths of a supply level.
    HexGrid<int> supplyValues{map.size()};
    HexGrid<std::uint8_t> supplyPassable{map.size()};
    /// The truck by whose movement costs supply fades.
    OobUnit supplyTemplateEntry;
    HexUnit supplyTemplateUnit{supplyTemplateEntry};
};

}  // namespace dunmarch

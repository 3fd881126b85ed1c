#pragma once

#include <unordered_map>
#include <vector>

#include "rules/supply_layer.h"

namespace dunmarch {

/// Command, ammunition, rallying, artillery readiness and fuel at the start of a side's turn.
class LogisticsLayer : public SupplyLayer {
public:
    /// For the side to move, after its supply has been traced. Returns the lines for the turn's report.
    HeapString resupplyAndCommand(PairList& changedHexes);

    /// In hexes: the HQ's command value, adjusted for its quality.
    static int baseCommandRadius(const HexUnit& hq);
    /// The base radius, less what disruption and Travel Mode take from it.
    static int commandRadius(const HexUnit& hq);

protected:
    /// "    1st Rifles at (3, 4)\n"
    HeapString unitLine(const HexUnit& unit, HexCoord hex) const;

private:
    struct LocatedUnit {
        HexUnit* unit = nullptr;
        HexCoord hex;
    };
    /// Whether an HQ helps for certain within its radius and never beyond, or with a chance that falls with distance.
    enum class Reach { Certain, ByChance };

    // The chain of command (turn/command_chain.cpp)
    HeapString checkCommand(PairList& changedHexes);
    void collectHqs();
    void checkCommandByLevel(PairList& changedHexes);
    void checkHqCommand(const LocatedUnit& hq, PairList& changedHexes);
    HeapString commandReport() const;
    const LocatedUnit* commandingHq(const Organization& organization);
    const LocatedUnit* superiorHq(const HexUnit& unit);
    bool commandTest(const HexUnit& unit, HexCoord hex, Reach reach);
    bool inCommandRange(const HexUnit& unit, HexCoord hex);

    // Ammunition and fuel (turn/resupply.cpp). The checks of one unit are true when it is left short.
    int supplyPercent(const HexUnit& unit, HexCoord hex) const;
    bool supplyChance(const HexUnit& unit, HexCoord hex) const;
    bool resupply(const HexUnit& unit, HexCoord hex, Reach reach);
    bool artilleryResupply(const HexUnit& unit, HexCoord hex);
    bool refuelTest(const HexUnit& unit, HexCoord hex);
    HeapString checkAmmunition(PairList& changedHexes);
    HeapString checkFuel(PairList& changedHexes);
    using UnitCheck = bool (LogisticsLayer::*)(HexUnit&, HexCoord);
    int countShortages(UnitCheck check, PairList& changedHexes);
    bool unitAmmunition(HexUnit& unit, HexCoord hex);
    bool artilleryAvailability(HexUnit& unit, HexCoord hex);
    bool unitFuel(HexUnit& unit, HexCoord hex);

    // Rallying and artillery (turn/readiness.cpp)
    HeapString rallyUnits(PairList& changedHexes);
    bool rallyTest(HexUnit& unit, HexCoord hex);
    HeapString stockpileArtillery(PairList& changedHexes);
    HeapString setUpArtillery(PairList& changedHexes);

    // Explicit supply (turn/supply_units.cpp)
    void collectSupplyHexes();
    bool drawOnSupplyUnit(const HexUnit& unit, HexCoord hex);
    std::unordered_map<HexCoord, int> supplyPathLengths(HexCoord start, int limit) const;
    bool blocksSupplyUnits(HexCoord hex) const;
    void consumeSupply(const HexUnit& unit, const LocatedUnit& source);
    void listDrawnSupplyHexes(PairList& changedHexes);

    // These hold only while `resupplyAndCommand` runs.
    std::vector<LocatedUnit> hqList;
    std::unordered_map<const Organization*, const LocatedUnit*> commandingHqs;
    std::vector<HexCoord> supplyUnitHexes;
    PairList drawnSupplyHexes;
};

}  // namespace dunmarch

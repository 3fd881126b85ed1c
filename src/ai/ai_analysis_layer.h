#pragma once

#include <limits>

#include "ai/ai_base_layer.h"
#include "ai/ai_order.h"
#include "ai/analysis/ai_parameters.h"

namespace dunmarch {

/// Who plays a side. The values are those of saved battles.
enum class Control { Manual, Automatic };

/// What a new order does to one that the organization already has.
enum class ExistingOrder { Keep, Replace };

/// What the computer opponent knows of the battle: maps of the ground between the two armies, and each side's standing
/// orders. "Own" is the side to move. The maps do not follow the moves made since the last `recomputeMaps`.
class AiAnalysisLayer : public AiBaseLayer {
public:
    /// The distance or depth of a hex that nothing leads to.
    static constexpr int unreached = std::numeric_limits<int>::max();

    AiAnalysisLayer();

    // --- Chained operations and fog of war (analysis/ai_analysis_layer.cpp)

    bool hexShowsUnits(HexCoord hex) const override;
    bool sidePlaysUnderFog(Side side) const override { return isSide(side) && fogOfWar[side]; }
    bool reloadDataFiles() override;
    void reset();
    bool startScenario(std::istream& in, HeapString& report, OptionalRules rules);
    bool readState(std::istream& in, bool upgrade);
    HeapString startNextPhase(PhaseStartEvents& events);

    bool isAutomatic(Side side) const { return isSide(side) && aiControlled[side] == Control::Automatic; }
    bool isAiToMove() const { return isAutomatic(clock.sideToMove); }
    /// May the side that is not to move see what the computer does there? Takes any hex.
    bool isVisibleToOpponent(HexCoord hex) const;

    // --- The maps (analysis/analysis_maps.cpp)

    void recomputeMaps();
    bool isInOwnZone(HexCoord hex) const { return ownZoneReach[hex] != 0; }
    /// A passable hex on the edge of the own zone.
    bool isFrontierHex(HexCoord hex) const;
    /// A frontier hex that lies far behind the unit that claims it.
    bool isOpenFrontierHex(HexCoord hex) const;

    // --- Ground and destinations (analysis/destinations.cpp)

    /// No place to send a formation to: impassable, or wet.
    bool isBlockedTerrain(HexCoord hex) const;
    bool isImpassableForAi(HexCoord hex) const;
    /// A bridge may usefully be built or finished here.
    bool isBridgeTarget(HexCoord hex) const;
    bool hasBridgeWorkUnit(HexCoord hex) const;
    /// Where an advance toward the enemy leads; the hex itself when there is nowhere to go.
    HexCoord advanceTarget(HexCoord from) const;
    /// Where an advance across an engineer bridge of this hex leads; the hex itself without one.
    HexCoord bridgeheadTarget(HexCoord from) const;
    /// A hex on the way to the enemy that is no farther from him than `distance`, or as near to that as one advance
    /// goes.
    HexCoord approachHex(HexCoord from, int distance) const;

    // --- Orders (analysis/orders.cpp)

    SList<AiOrder>& ownOrders() { return aiOrders[ownSide()]; }
    const SList<AiOrder>& ownOrders() const { return aiOrders[ownSide()]; }
    /// Builds an order with its front line. An x or y of -1 is no target; any other hex off the map gives no order.
    void orderOrganization(const OobEntry& organization, HexCoord target, ExistingOrder existing);
    /// Keeps the orders of subordinates ahead of those of their superiors.
    virtual void addOrder(const AiOrder& order, ExistingOrder existing);
    /// By an own order of any organization but the given one.
    bool isTargetOfOtherOrder(HexCoord hex, const OobEntry* organization = nullptr) const;

    /// Rebuilds the area and the HQ of every own order.
    void orderUpkeep();
    /// Extends the own orders by the units of the hex, after they have come there.
    void noteUnitsAt(HexCoord hex);
    void refreshOrderFromHex(HexCoord hex, AiOrder& order) const;
    /// From the map, and from the own groups that wait to be placed.
    Whereabouts gatherOrganization(const OobEntry& organization) const;

    /// Chooses the own side's plan and gives its orders. Needs current maps. (planning/)
    void planStrategy();

    PerSide<Control> aiControlled{Control::Manual, Control::Manual};
    /// The side's units are shown to the other side only where that has spotted them.
    PerSide<bool> fogOfWar{};
    PerSide<SList<AiOrder>> aiOrders;
    /// The last plan was one of attack.
    bool offensivePosture = false;
    const AiParameters aiParameters;

    /// Steps to the nearest known enemy position, whatever lies between.
    HexGrid<int> enemyDistance;
    /// The own zone is the ground behind the own units. 0 outside it; inside, the reach with which it claimed the hex.
    HexGrid<double> ownZoneReach;
    /// The enemy distance of the unit from which the zone spread to the hex.
    HexGrid<double> ownZoneOrigin;
    /// 0 on the frontier, rising into the own zone and falling out of it.
    HexGrid<int> frontierDepth;

protected:
    /// Takes the order out of its side's list, if there is one.
    void removeOrder(const OobEntry& organization);

    /// Where the choice of fire or assault stands in its sweep of the map; `noHex` at the end.
    HexCoord scanHex() const { return scanCursor; }
    /// From a random corner.
    void restartScan();
    void advanceScan() { scanCursor = nextInScan(scanCursor, map.allHexes(), scanType); }

private:
    void clearMaps();
    void computeEnemyDistance();
    void computeOwnZone();
    void computeFrontierDepth();

    void collectOrganizationHex(HexCoord hex, const OobEntry& organization, Whereabouts& whereabouts) const;

    HexCoord scanCursor = noHex;
    ScanType scanType = ScanType::RowsFromTopLeft;
};

}  // namespace dunmarch

#pragma once

#include "rules/movement/path.h"
#include "rules/turn_start_layer.h"

namespace dunmarch {

/// Routes, and the hexes that units can still reach this turn.
///
/// A route is not the shortest one: the search is greedy and never steps away from its target. It goes through enemy
/// hexes, and breaks ties by a generator of its own, seeded from the clock. A start off the map or a position that does
/// not exist gives an empty route that does not reach the target.
class MovementPathLayer : public TurnStartLayer {
public:
    /// For the selected units of the start hex, going by the first of them; without any, for infantry on foot.
    Path findPath(HexCoord start, HexCoord target, Selection positions, PathMode mode, Hazards hazards);
    /// May back away from the target to get round an obstacle, but gives up after 500 steps.
    Path findPathBounded(HexCoord start, HexCoord target, Selection positions, PathMode mode, Hazards hazards);
    /// For a unit in Travel Mode of the entry's movement class and type, risking hazards.
    Path findPathForClass(HexCoord start, HexCoord target, const OobUnit& kind);
    Path findPathForClassBounded(HexCoord start, HexCoord target, const OobUnit& kind);

    /// Every hex that the selected units can reach with the movement they have left, their own included.
    PathTree reachableHexes(HexCoord start, Selection positions);
    /// The cheapest way to one of the reachable hexes. False, with an empty route, when there is none from that start.
    static bool pathFromReachable(PairList& route, const PathTree& reachable, HexCoord start, HexCoord target);

private:
    /// The unit that stands for all that move.
    struct Mover {
        HexUnit unit;
        MovingGroup group;
        Hazards hazards = Hazards::Risk;
    };
    enum class Search { Direct, Bounded };

    Mover groupMover(HexCoord start, Selection positions, PathMode mode, Hazards hazards);
    HexUnit representativeUnit(HexCoord start, UnitClass movementClass, UnitType type);
    Path groupPath(HexCoord start, HexCoord target, Selection positions, PathMode mode, Hazards hazards, Search search);
    Path classPath(HexCoord start, HexCoord target, const OobUnit& kind, Search search);
    Path searchPath(const Mover& mover, HexCoord start, HexCoord target, Search search);

    int greedyStepCost(const Mover& mover, HexCoord from, HexCoord to, HexCoord target) const;
    int floodStepCost(const Mover& mover, HexCoord from, HexCoord to) const;
    bool isHazardous(const HexUnit& unit, HexCoord hex) const;

    /// The entry of the last `representativeUnit`.
    OobUnit moverEntry;
};

}  // namespace dunmarch

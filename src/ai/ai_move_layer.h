#pragma once

#include <optional>

#include "ai/ai_fire_layer.h"

namespace dunmarch {

/// The whole text of an action that the opponent cannot see.
inline constexpr const char* hiddenMoveText = "Moving units at unknown location\nto hex at unknown location";

/// Units of a reinforcement group have been put on the map.
struct PlacedGroup {
    /// The position that the group had in its side's placement list, from 1.
    int index = 0;
    /// The group as it was before this placement.
    ReinforcementGroup group;
    /// The previous placement was not of this group.
    bool isNewGroup = false;
    /// These were its last units, and it has left the list.
    bool isEmptied = false;
};

/// One action of the computer's movement. It has been carried out, but for the fire, mines, interdiction and deception
/// that it set off.
struct MoveAction {
    HeapString text;
    /// From where the units started to where they stand; one hex for an action in place.
    PairList route;
    /// Of the acting units, in the last hex of the route.
    StackPositions positions;
    /// Further hexes whose contents changed.
    PairList changedHexes;
    std::optional<PlacedGroup> placedGroup;
    /// The hexside of bridge work or of a demolition.
    HexDirection hexsideDirection;
};

/// The computer opponent's movement: it places reinforcements and carries out the standing orders, one action a call.
class AiMoveLayer : public AiFireLayer {
public:
    AiMoveLayer();
    ~AiMoveLayer() override;

    void reset();
    bool startScenario(std::istream& in, HeapString& report, OptionalRules rules);
    bool readState(std::istream& in, bool upgrade);
    HeapString startNextPhase(PhaseStartEvents& events);

    /// None when the side to move has nothing more to move in this phase.
    std::optional<MoveAction> step();
    /// The side to move has standing orders that are still to be carried out in this phase.
    bool hasOrdersToCarryOut() const;

    // Both make the side to move start again with its first order.
    void addOrder(const AiOrder& order, ExistingOrder existing) override;
    void deleteOrder(const OobEntry& organization);

protected:
    /// Once the orders of a saved battle have been read.
    void resumeAfterRead();
    /// Once the side's orders have been dropped.
    void sideMadeManual(Side side);
};

}  // namespace dunmarch

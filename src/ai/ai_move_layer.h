#pragma once

#include <optional>

#include "ai/ai_fire_layer.h"
#include "ai/movement/move_action.h"
#include "ai/movement/movement_progress.h"

namespace dunmarch {

/// The computer opponent's movement: it places reinforcements and carries out the standing orders, one action a call.
class AiMoveLayer : public AiFireLayer {
public:
    void reset();
    bool startScenario(std::istream& in, HeapString& report, OptionalRules rules);
    bool readState(std::istream& in, bool upgrade);
    HeapString startNextPhase(PhaseStartEvents& events);

    /// None when the side to move has nothing more to move in this phase.
    std::optional<MoveAction> step();
    /// The side to move has standing orders that are still to be carried out in this phase.
    bool hasOrdersToCarryOut() const { return progress.orderCursor.has_value(); }

    // Both make the side to move start again with its first order.
    void addOrder(const AiOrder& order, ExistingOrder existing) override;
    void deleteOrder(const OobEntry& organization);

protected:
    /// Once the orders of a saved battle have been read.
    void resumeAfterRead();
    /// Once the side's orders have been dropped.
    void sideMadeManual(Side side);

private:
    /// As at the start of a phase, but with no order to work on.
    void restartCursor() { progress = {}; }
    /// To that position of the own orders, from 1; past the last, to none.
    void moveCursorTo(int position);
    AiOrder* orderAtCursor();
    void clearAllMarks();

    Attempt placeReinforcements();
    Attempt placeGroup(ReinforcementGroup& group);
    Attempt runScriptedEngineering();
    Attempt carryOutOrders();

    MovementProgress progress;
};

}  // namespace dunmarch

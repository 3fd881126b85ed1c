#pragma once

#include "ai/ai_move_layer.h"

namespace dunmarch {

/// Which sides the computer plays, when it plans, and its share of a saved battle.
class AiControlLayer : public AiMoveLayer {
public:
    HeapString statusCaption() const override;

    void reset();
    /// Reads a scenario and starts its first turn, of which `report` then tells.
    bool startScenario(std::istream& in, PerSide<Control> controls, PerSide<bool> fogs, HeapString& report,
                       OptionalRules rules);
    bool readState(std::istream& in, bool upgrade);
    bool writeState(std::ostream& out) const;
    /// After an `endPhase` that was true. Returns the phase report.
    HeapString startNextPhase(PhaseStartEvents& events);

    /// Also lifts the side's fog of war and drops its orders.
    void setManual(Side side);
    void setAutomatic(Side side, bool fog = false);
    void setAutomaticWithFog(Side side) { setAutomatic(side, true); }
    void setFogOfWar(Side side, bool fog) { fogOfWar[side] = fog; }

private:
    void makeBothSidesManual();
    void takeOver(Side side);
    void giveScenarioOrder(const OobEntry& organization, HexCoord target);
    void readOrders(std::istream& in, Side side);
};

}  // namespace dunmarch

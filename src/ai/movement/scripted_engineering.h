#pragma once

#include "ai/movement/unit_mover.h"

namespace dunmarch {

/// The bridges that a scenario tells the computer to build, take up and blow. Engineers set out well ahead of time.
class ScriptedEngineering {
public:
    ScriptedEngineering(AiAnalysisLayer& playedBattle, UnitMover& unitMover) : battle(playedBattle), mover(unitMover) {}

    /// The next thing that the side to move can do about the event.
    Attempt run(const AiBridgeEvent& event);

private:
    bool eventSuperseded(const AiBridgeEvent& event) const;
    bool isDue(const AiBridgeEvent& event) const { return battle.clock.turn >= event.turn; }

    Attempt scriptBuildBridge(const AiBridgeEvent& event);
    Attempt scriptEndBridge(const AiBridgeEvent& event);
    Attempt scriptDemolish(const AiBridgeEvent& event);
    Attempt wireBridge(UnitPlace engineer);
    Attempt marchTo(UnitPlace engineer, HexCoord site) { return mover.marchToward(engineer, site); }

    AiAnalysisLayer& battle;
    UnitMover& mover;
};

}  // namespace dunmarch

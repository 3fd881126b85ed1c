#pragma once

#include <optional>

#include "ai/game_state.h"

// The order in which the computer does things. The window's step loop and `BattleDriver` both follow it.

namespace dunmarch {

/// A step is repeated until it yields no action.
enum class AiStep {
    PreparationFire,
    Movement,
    AirMissions,
    SupportFire,
    Assaults,
    SecondMovement,
    FinalFire,
    // Runs of one step that a player asks for.
    MovementOnly,
    FireOnly,
};

/// What a step asks the battle for: `chooseFire`, `step`, `chooseAirMission` or `chooseAssault`.
enum class AiActivity { Fire, Movement, AirMission, Assault };

AiActivity activityOf(AiStep step);
AiFireMode fireModeOf(AiStep step);

/// The first step of the current phase.
AiStep startStep(const GameState& battle);
/// None when the run is complete.
std::optional<AiStep> nextStep(const GameState& battle, AiStep step);
/// Where the loop stands once a run has been completed at `step`. A whole unphased turn starts again at its first
/// step, so that a run that is taken up again after the player held the phase open leaves nothing out.
AiStep stepAfterRun(const GameState& battle, AiStep step);
/// A run that is completed at this step is followed by the end of the phase.
constexpr bool endsPhase(AiStep step) {
    return !isAnyOf(step, AiStep::MovementOnly, AiStep::FireOnly);
}

/// A strategy decision that the computer has taken, as the other players must hear of it.
struct StrategyTaken {
    /// The position that the decision had in the battle's list, from 1.
    int decisionPosition = 0;
    /// From 1; 0 when the decision offered no strategy.
    int strategyPosition = 0;
    EventPositions arrivals;
};

/// Takes the first decision that is due for the side to move, at random. None when no decision is due.
std::optional<StrategyTaken> takeDueStrategyDecision(GameState& battle);

}  // namespace dunmarch

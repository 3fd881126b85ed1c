/*
 * Maps each step of the computer's turn to the kind of action it asks for, and walks the steps in
 * order. An unphased turn runs from preparation fire through to final fire in the order of the
 * enumeration. A phased battle enters at the step that fits its phase and stops after it, except
 * that offensive fire goes on from air missions to final fire. Strategy decisions that have fallen
 * due are drawn and applied here as well.
 */
#include "ai/play/ai_step.h"

namespace dunmarch {

AiActivity activityOf(AiStep step) {
    switch (step) {
        case AiStep::Movement:
        case AiStep::SecondMovement:
        case AiStep::MovementOnly: return AiActivity::Movement;
        case AiStep::AirMissions: return AiActivity::AirMission;
        case AiStep::Assaults: return AiActivity::Assault;
        default: return AiActivity::Fire;
    }
}

AiFireMode fireModeOf(AiStep step) {
    if (step == AiStep::PreparationFire) return AiFireMode::Preparation;
    return step == AiStep::SupportFire ? AiFireMode::Support : AiFireMode::AnyUnit;
}

AiStep startStep(const GameState& battle) {
    if (!battle.isPhased()) return AiStep::PreparationFire;
    switch (battle.clock.phase) {
        case Phase::DefensiveFire: return AiStep::FinalFire;
        case Phase::OffensiveFire: return AiStep::AirMissions;
        case Phase::Assault: return AiStep::Assaults;
        default: return AiStep::Movement;
    }
}

std::optional<AiStep> nextStep(const GameState& battle, AiStep step) {
    if (battle.isPhased()) return step == AiStep::AirMissions ? std::optional(AiStep::FinalFire) : std::nullopt;
    // The runs of a single step stand after `FinalFire` in the enumeration, so this stops them too
    // and keeps the increment below from carrying a full turn into `MovementOnly`.
    if (step >= AiStep::FinalFire) return std::nullopt;
    return static_cast<AiStep>(toInt(step) + 1);
}

AiStep stepAfterRun(const GameState& battle, AiStep step) {
    return !battle.isPhased() && step == AiStep::FinalFire ? AiStep::PreparationFire : step;
}

std::optional<StrategyTaken> takeDueStrategyDecision(GameState& battle) {
    const StrategyDecision* decision = battle.dueStrategyDecision();
    if (decision == nullptr) return std::nullopt;

    const int drawn = randomInt(decision->strategies.count());
    StrategyTaken taken;
    taken.decisionPosition = battle.strategyDecisions.positionOf(*decision);
    taken.strategyPosition = decision->strategies.empty() ? 0 : drawn;
    battle.applyStrategy(*decision, decision->strategies.atPosition(taken.strategyPosition), taken.arrivals);
    return taken;
}

}  // namespace dunmarch

/*
 * Scores the battle from the first side's view, adding losses to objective points, and compares
 * that margin with the thresholds to decide whether the battle ends early.
 */
#include "rules/turn_start_layer.h"

namespace dunmarch {

int TurnStartLayer::objectivePoints() const {
    int points = 0;
    for (const ObjectiveCell& cell : objectives) {
        if (cell.isExit()) {
            points += cell.side() == firstSide ? cell.exitPoints() : -cell.exitPoints();
        } else if (cell.isObjective() && cell.side() == firstSide) {
            points += cell.value;
        }
    }
    return points;
}

int TurnStartLayer::victoryMargin() const {
    const LossTallies scaled = lossPointTables();
    int margin = objectivePoints();
    // Objective points of 70, enemy losses of 40 and own losses of 25 give 85.
    for (const PerSide<int>& lost : scaled.lossPoints) margin += lost[otherSide(firstSide)] - lost[firstSide];
    return margin;
}

bool TurnStartLayer::isDecisiveResult() const {
    if (!hasRule(Rule::NuclearScenarioTermination) || clock.sideToMove == firstSide) return false;
    // Half the battle, rounded up, must be reached: with 9 turns, 9 - 4 makes turn 5 the earliest.
    if (clock.turn < clock.lastTurn - clock.lastTurn / 2) return false;
    if (isPhased() && clock.phase != Phase::Assault) return false;

    const auto [majorDefeat, minorDefeat, minorVictory, majorVictory] = victoryThresholds;
    const int margin = victoryMargin();
    return margin <= minorDefeat || margin >= minorVictory;
}

}  // namespace dunmarch

/*
 * Makes single steps of a turn start callable from tests by republishing inherited members through
 * using-declarations, and adds a midnight date and a headquarters maker.
 */
#pragma once

#include "rules/turn_start_layer.h"
#include "support/battle_builder.h"

namespace dunmarch {

/// Lets a test run one step of a turn start by itself.
struct TurnSteps : TurnStartLayer {
    using TurnStartLayer::airUnitUpkeep, TurnStartLayer::recoverAirUnitLosses;
    using TurnStartLayer::checkDeceptionUnits, TurnStartLayer::detectBySignals;
    using TurnStartLayer::clearHexes, TurnStartLayer::layMines;
    using TurnStartLayer::completeBridgeOperations, TurnStartLayer::improvePositions;
    using TurnStartLayer::recoverUnits, TurnStartLayer::regainTransport, TurnStartLayer::restoreEliminatedHqs;

    // A list that a test can hand to a step and then read, kept beside the battle it belongs to.
    PairList changed;
};

inline constexpr GameDate midnight{1973, 10, 7, 0};

// The radius goes in as the second argument of softAttack, and the first stays 0.
inline UnitSpec hqWithRadius(int hexes) {
    return headquarters().softAttack(0, hexes);
}

}  // namespace dunmarch

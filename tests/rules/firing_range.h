#pragma once

#include <gtest/gtest.h>

#include "rules/reaction_fire_layer.h"
#include "support/battle_builder.h"

/// The ground that the combat tests share: side 0 stands at `home` and faces side 1 down the same column.
namespace dunmarch::firing_range {

using Battle = TestBattle<ReactionFireLayer>;

inline constexpr HexCoord home{4, 3};
inline constexpr HexCoord front{4, 4};
inline constexpr HexCoord rear{4, 5};
/// Next to both `home` and `front`.
inline constexpr HexCoord flank{5, 4};

inline const StackPositions first{1};
inline const StackPositions both{1, 2};

constexpr HexCoord atRange(int hexes) {
    return {home.x, home.y + hexes};
}

inline UnitSpec enemy(UnitSpec spec = infantry()) {
    return spec.side(1);
}

/// Every loss is a tenth of the combat value, whatever is drawn.
inline void fixedLosses(ParameterData& data) {
    data.fireLossLow = data.fireLossHigh = 100;
    data.attackerLossLow = data.attackerLossHigh = 100;
    data.defenderLossLow = data.defenderLossHigh = 100;
}

inline BattleBuilder duel(UnitSpec ours, UnitSpec theirs = infantry(), int range = 1) {
    return BattleBuilder{12, 14}
        .parameters(fixedLosses)
        .unit(home, std::move(ours))
        .unit(atRange(range), enemy(std::move(theirs)));
}

inline Battle start(const BattleBuilder& builder) {
    return builder.build<ReactionFireLayer>();
}

inline testing::AssertionResult says(const HeapString& report, std::string_view text) {
    if (std::string_view(report).find(text) != std::string_view::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no \"" << text << "\" in:\n" << report;
}

}  // namespace dunmarch::firing_range

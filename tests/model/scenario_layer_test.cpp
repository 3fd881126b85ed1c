/*
 * Checks what a battle layer keeps about its hexes and units: fog, change marks, bridge damage,
 * unit places and strength totals. State is set through the builder, setters or plain fields, then
 * read back by query or from the grids. This shows the links between neighbouring hexes and
 * between the levels of the tree.
 */
#include <gtest/gtest.h>

#include "support/battle_builder.h"

namespace dunmarch {
namespace {

/// Side 1 plays under fog of war.
class FoggyLayer : public ParameterLayer {
public:
    bool sidePlaysUnderFog(Side side) const override { return side == 1; }
};

TEST(ScenarioLayer, UnderFogOnlyWhatTheOpenSideHoldsOrSeesIsRevealed) {
    BattleBuilder builder;
    builder.unit({0, 0}, infantry()).spotted({1, 0}, 0).spotted({2, 0}, 1);
    builder.unit({3, 0}, infantry().side(1))
        .unit({4, 0}, infantry().side(1))
        .spotted({4, 0}, 0, SpotState::Unidentified);
    const auto foggy = builder.build<FoggyLayer>();
    const auto open = builder.build();

    // Revealed are side 0's own unit, the hex it sees and the unit it has seen but not identified.
    // A hex seen by side 1, an unseen enemy and the empty hex at 5 stay hidden.
    const std::array revealed{true, true, false, false, true, false};
    for (int x = 0; x < std::ssize(revealed); ++x) {
        EXPECT_EQ(foggy.isHexRevealed({x, 0}), revealed[x]) << x;
        EXPECT_TRUE(open.isHexRevealed({x, 0}));
        EXPECT_EQ(foggy.hexShowsUnidentifiedUnits({x, 0}), x == 4);
    }
}

TEST(ScenarioLayer, ChangedHexesAreCollectedOnceByColumns) {
    auto battle = BattleBuilder{}.build();
    for (HexCoord hex : {HexCoord{5, 1}, {2, 7}, {3, 3}}) battle.setHexFlag(hex, HexFlag::Changed | HexFlag::Rubble);
    PairList changed{{3, 3}};
    battle.collectChangedHexes(changed);
    // (3, 3) was listed before and is not added again; the new hexes follow by column.
    EXPECT_EQ(changed, (PairList{{3, 3}, {2, 7}, {5, 1}}));
    // Collecting clears the Changed mark, so a second call would not report the hex again.
    EXPECT_EQ((battle.hexFlags[{3, 3}]), HexFlag::Rubble);
}

TEST(ScenarioLayer, BothHexesOfAHexsideAgreeAboutADamagedBridge) {
    auto battle = BattleBuilder{}.build();
    battle.setHexsideMask({2, 1}, {HexDirection::Up, HexDirection::Down});
    EXPECT_EQ((battle.damagedBridgeMasks[{2, 0}]), HexDirection::Down);
    // The new mask replaces the old one. Down from (2, 0) is the same hexside as Up from (2, 1),
    // so (2, 1) loses Up and keeps Down.
    battle.setHexsideMask({2, 0}, HexDirection::Up);
    EXPECT_EQ((battle.damagedBridgeMasks[{2, 1}]), HexDirection::Down);
}

TEST(ScenarioLayer, FindsUnitsAndTalliesThemUpTheTree) {
    auto battle = BattleBuilder{}
                      .unit({4, 4}, infantry().strength(300))
                      .unit({4, 4}, destroyer().name("Ship"))
                      .airUnit(bomber())
                      .offMapUnit(armor().name("Late"))
                      .build();
    EXPECT_EQ(battle.findUnitHex(battle.oobUnit("Ship")), (UnitPlace{{4, 4}, 2}));
    EXPECT_EQ(battle.findUnitHex(battle.oobUnit("Late")), std::nullopt);

    battle.scheduledReinforcements.append({.group = {.units = {HexUnit(battle.oobUnit("Late"))}}});
    // Both ids now lie outside the table. The strength must still reach the division, such as the
    // 30 of the late unit, while looking up such an id gives zeros.
    battle.oobUnit("Late").id = -5;
    battle.oobUnit("Ship").id = battle.orderOfBattle.nextId;
    const StrengthById table = battle.tallyStrength();
    EXPECT_EQ(table[battle.oobEntry("Side 0 Division").id], (StrengthTotals{{300, 0, 30, 12, 1, 0}}));
    EXPECT_EQ(table[-5], StrengthTotals{});
    EXPECT_EQ(table[battle.orderOfBattle.nextId], StrengthTotals{});
}

}  // namespace
}  // namespace dunmarch

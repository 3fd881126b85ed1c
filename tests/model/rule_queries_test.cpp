/*
 * Asks a battle for values and verdicts that follow from its rules, such as movement allowance,
 * stacking, zones of control and river crossings. The battles are small and centre on `here`, with
 * `above` as its neighbour in direction Up. Where a table of cases is used, each row gets a fresh
 * battle, so no state carries over.
 */
#include <gtest/gtest.h>

#include "support/battle_builder.h"

namespace dunmarch {
namespace {

constexpr HexCoord here{4, 4};
constexpr HexCoord above{4, 3};

TEST(RuleQueries, MovementAllowanceFollowsModeQualityAndState) {
    const auto motorized = [] { return infantry().movementClass(UnitClass::Motorized).speed(10); };
    const auto elite = [] { return armor().speed(5).quality(Quality::A); };
    // Low fuel costs the motorized infantry nothing, but armor that is both disrupted and low on
    // fuel falls from 36 to 9. On rails even a broken unit gets 40.
    const std::pair<UnitSpec, int> cases[] = {
        {motorized(), 24},
        {motorized().status(Status::LowFuel), 24},
        {motorized().status(Status::TravelMode), 60},
        {elite(), 36},
        {elite().status(Status::Disrupted | Status::LowFuel), 9},
        {elite().status(Status::Broken | Status::RailMode), 40},
        {infantry().speed(3).quality(Quality::F), 14},
    };
    for (const auto& [spec, allowance] : cases) {
        auto battle = BattleBuilder{}.unit(here, spec).build();
        EXPECT_EQ(battle.movementAllowance(battle.unitAt(here)), allowance);
    }
    auto phased = BattleBuilder{}.rules(Rule::ManualDefensiveFire).unit(here, armor()).build();
    EXPECT_EQ(phased.movementAllowance(phased.unitAt(here)), 40);
    EXPECT_EQ(phased.modeChangeCost(phased.unitAt(here)), 20);
}

TEST(RuleQueries, StackingCountsAVehicleAsTenMenAndWaterHoldsOneUnit) {
    auto battle = BattleBuilder{}.terrain(above, Terrain::Water).unit(here, infantry()).unit(here, armor()).build();
    // The two units already in the hex leave room for exactly 800 more men.
    EXPECT_FALSE(battle.exceedsStacking(here, 1, 800, false));
    EXPECT_TRUE(battle.exceedsStacking(here, 1, 801, false));
    // In water the number of units decides, not the men: one unit of 5000 fits, two with 2 men do
    // not. With the last argument true, the limit is four units.
    EXPECT_FALSE(battle.exceedsStacking(above, 1, 5000, false));
    EXPECT_TRUE(battle.exceedsStacking(above, 2, 2, false));
    EXPECT_FALSE(battle.exceedsStacking(above, 4, 0, true));
    EXPECT_TRUE(battle.exceedsStacking(above, 5, 0, true));
}

TEST(RuleQueries, OnlyFightingUnitsExertAZoneOfControl) {
    // With a fixed facing, UpLeft is one step off the direction of `above` and still covers it;
    // DownLeft is two steps off and does not.
    const std::pair<UnitSpec, bool> cases[] = {
        {infantry().status(Status::Disrupted), true},
        {infantry().status(Status::Broken), false},
        {headquarters(), false},
        {supplyUnit(), false},
        {helicopter(), false},
        {infantry().status(Status::FacingFixed).facing(HexDirection::UpLeft), true},
        {infantry().status(Status::FacingFixed).facing(HexDirection::DownLeft), false},
    };
    for (const auto& [spec, exerts] : cases) {
        EXPECT_EQ(BattleBuilder{}.unit(here, spec).build().inEnemyZoc(above, 1), exerts);
    }
}

TEST(RuleQueries, ARiverIsCrossedByAnIntactBridgeOrAnEngineersOwn) {
    auto battle = BattleBuilder{}
                      .hexside(here, HexDirection::Up, HexsideFeature::River)
                      .hexside(here, HexDirection::Up, HexsideFeature::HeavyBridge)
                      .unit(here, engineers())
                      .build();
    // Captures the battle by reference, so a later call sees the changes made in between.
    const auto crossingAndSite = [&] {
        return std::pair(battle.canCrossRiverAt(above, here), battle.isBridgeSite(above, here));
    };
    EXPECT_EQ(crossingAndSite(), std::pair(true, false));
    // The mask marks the bridge as damaged, which ends the crossing and turns the hexside into a
    // bridge site.
    battle.setHexsideMask(here, HexDirection::Up);
    EXPECT_EQ(crossingAndSite(), std::pair(false, true));
    battle.unitAt(here).set(Status::HasBridge);
    EXPECT_EQ(crossingAndSite(), std::pair(true, false));
}

TEST(RuleQueries, InfantryEffectivenessFollowsItsCurveWithoutDividingByZero) {
    // The value rises evenly to 75 percent of full at the knee, then evenly to all of it. Of 20
    // men, 10 give 15, 5 give 7.5, cut to 7, and 15 give 17.5, cut to 17. A knee of 100 and a full
    // strength of 0 are the cases that could divide by zero.
    const struct {
        int strength, full, knee, expected;
    } cases[] = {{10, 20, 50, 15}, {5, 20, 50, 7}, {15, 20, 50, 17}, {20, 20, 100, 20}, {0, 0, 50, 0}};
    for (const auto& [strength, full, knee, expected] : cases) {
        auto battle = BattleBuilder{}.unit(here, infantry().fullStrength(full).strength(strength)).build();
        battle.parameters.infantryStrengthPercent = knee;
        battle.parameters.infantryEffectivenessPercent = 75;
        EXPECT_EQ(battle.infantryEffectiveness(battle.unitAt(here)), expected) << strength << " of " << full;
    }
}

TEST(RuleQueries, FogHidesAUnitsNameFromItsOpponent) {
    struct FogOverSide0 : ParameterLayer {
        bool sidePlaysUnderFog(Side side) const override { return side == 0; }
    };
    auto battle = BattleBuilder{}.unit(here, infantry().name("<A|B>")).build<FogOverSide0>();
    // The opponent's text comes first, the owner's second. The signs <, | and > frame the pair, so
    // inside the name they are replaced.
    EXPECT_EQ(battle.unitTextPair(battle.unitAt(here), here), "<Unknown|-A B-, Independent Unit>");
}

TEST(RuleQueries, ABattleWithoutAParameterFileInheritsNothing) {
    auto battle = BattleBuilder{}.build();
    battle.reloadDataFiles();
    EXPECT_EQ(battle.parameters, ParameterData{});
}

}  // namespace
}  // namespace dunmarch

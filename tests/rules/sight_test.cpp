/*
 * Checks morale, line of sight and spotting on small battles put together by a BattleBuilder. A
 * test describes map, units and rules, builds the battle, and then compares return values,
 * messages and the spotting state that spotted holds for each side and hex. Rolls come from a
 * ScriptedDraws object that is not passed to the battle but works by being in scope, so it must
 * exist before the call that draws.
 */
#include <gtest/gtest.h>

#include "rules/spotting_layer.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using enum SpotState;

// Fatigue counts in full hundreds: from a fresh level of 4, 99 costs nothing, 100 costs one level
// and 299 costs two. Quality A starts one level higher, so 300 still leaves 2. Low ammunition and
// low fuel together cost one level, not two.
TEST(Morale, FatigueShortagesAndDisorderEachLowerTheLevel) {
    const std::pair<UnitSpec, int> cases[] = {
        {infantry().fatigue(99), 4},
        {infantry().fatigue(100), 3},
        {infantry().fatigue(299), 2},
        {infantry().quality(Quality::A).fatigue(300), 2},
        {infantry().status(Status::LowAmmo | Status::LowFuel), 3},
        {infantry().status(Status::Broken | Status::Isolated), 2},
        {infantry().quality(Quality::D).fatigue(250).status(Status::Disrupted | Status::LowFuel), 0},
    };
    for (const auto& [spec, level] : cases) {
        EXPECT_EQ(moraleLevel(BattleBuilder{}.unit({1, 1}, spec).build().unitAt({1, 1})), level);
    }

    auto battle = BattleBuilder{}.unit({1, 1}, infantry()).build();
    // Level 4 passes at 0.66 and fails at 0.67, in line with a chance of 4 in 6.
    ScriptedDraws rolls{0.66, 0.67};
    EXPECT_TRUE(moraleCheck(battle.unitAt({1, 1})));
    EXPECT_FALSE(moraleCheck(battle.unitAt({1, 1})));
}

// At fatigue 240 a second disruption changes nothing and returns false. The assault adds 30
// doubled, 240 + 60 = 300, and the next disruption breaks the engineers. The destroyer is
// disrupted at the same 300 but, being a ship, does not break.
TEST(Morale, OnlyAnExhaustedDisruptedLandUnitBreaksAndItRalliesStepByStep) {
    auto battle = BattleBuilder{}
                      .unit({1, 1}, engineers().fatigue(240).status(Status::DiggingIn | Status::HasBridge))
                      .unit({2, 2}, destroyer().fatigue(300).status(Status::Disrupted))
                      .build<UnitStatusLayer>();
    HexUnit& unit = battle.unitAt({1, 1});

    EXPECT_TRUE(battle.disruptUnit(unit));
    EXPECT_EQ(unit.status, Status::Disrupted | Status::HasBridge);
    EXPECT_FALSE(battle.disruptUnit(unit));
    UnitStatusLayer::markAssaulted(unit, 30, /*doubleFatigue=*/true);
    EXPECT_TRUE(battle.disruptUnit(unit));
    EXPECT_FALSE(unit.has(Status::Disrupted | Status::HasBridge));
    EXPECT_FALSE(battle.disruptUnit(battle.unitAt({2, 2})));

    // Rallying goes one state at a time, so a broken unit needs two steps to recover fully.
    UnitStatusLayer::rallyStep(unit);
    EXPECT_EQ(unit.status & disruptedOrBroken, Status::Disrupted);
    UnitStatusLayer::rallyStep(unit);
    EXPECT_FALSE(unit.isDisruptedOrBroken());
}

TEST(LineOfSight, TheRangeFollowsTheTimeOfDay) {
    struct Case {
        int hour;
        int range;
        const char* refusal;
    };
    // With a visibility of 5, noon allows all 5 hexes, the dawn turn allows 2, which is half of 5
    // rounded down, and midnight allows 1. The limit itself can still be seen, and one hex more is
    // refused.
    for (const Case& test : {Case{12, 5, "Range exceeds maximum visibility"},
                             Case{4, 2, "Maximum visibility during dawn and dusk turns exceeded"},
                             Case{0, 1, "Cannot see more than one hex during night turns"}}) {
        auto battle = BattleBuilder{}.visibility(5).date({1973, 10, 6, test.hour}).build<LineOfSightLayer>();
        EXPECT_TRUE(battle.canSee({2, 0}, {2, test.range}));
        EXPECT_FALSE(battle.lineOfSight({2, 0}, {2, test.range + 1}, true));
        EXPECT_EQ(battle.message(), test.refusal);
    }
}

// Where the line runs between two neighbouring hexes, both must be wooded to block it. From (2, 5)
// to (6, 5) the pair (5, 5) and (5, 6) blocks, but (3, 5) and (5, 6) lie at different points of
// the line and do not.
TEST(LineOfSight, AHexOnTheLineBlocksAloneAndHexesBesideItOnlyInPairs) {
    struct Case {
        HexCoord from;
        HexCoord to;
        std::vector<HexCoord> woods;
        HexCoord blocker;
    };
    // The first row expects (2, 5) rather than (2, 3) because the blocker nearer to the viewer is
    // reported. From (1, 0) to (3, 0) the partner of (2, 0) would lie off the map, and a missing
    // hex does not complete a pair. The last row has woods on both end hexes, which do not block.
    const Case cases[] = {
        {{2, 7}, {2, 2}, {{2, 3}, {2, 5}}, {2, 5}}, {{2, 5}, {6, 5}, {{3, 5}, {5, 6}}, noHex},
        {{2, 5}, {6, 5}, {{5, 5}, {5, 6}}, {5, 6}}, {{2, 5}, {6, 5}, {{4, 5}}, {4, 5}},
        {{7, 5}, {3, 5}, {{6, 5}, {6, 4}}, {6, 4}}, {{1, 0}, {3, 0}, {{2, 0}}, noHex},
        {{2, 5}, {4, 2}, {{2, 4}, {4, 3}}, noHex},  {{2, 5}, {4, 2}, {{2, 4}, {3, 5}}, {3, 5}},
        {{2, 5}, {4, 2}, {{3, 4}}, {3, 4}},         {{4, 2}, {2, 5}, {{3, 5}, {2, 4}}, {2, 4}},
        {{2, 5}, {5, 4}, {{4, 4}}, {4, 4}},         {{2, 5}, {5, 4}, {{2, 5}, {4, 5}, {3, 4}, {5, 4}}, noHex},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(hexAtText(test.from) + hexAtText(test.to) + hexAtText(test.woods.front()));
        BattleBuilder builder;
        for (HexCoord hex : test.woods) builder.terrain(hex, Terrain::Forest);
        auto battle = builder.visibility(6).build<LineOfSightLayer>();

        EXPECT_EQ(battle.lineOfSight(test.from, test.to, false), test.blocker == noHex);
        EXPECT_EQ(battle.blockingHex(), test.blocker);
    }
}

TEST(LineOfSight, OnAnOpenPlainEveryHexSeesEveryOther) {
    // Visibility must reach across the whole map, or range would refuse distant pairs before the
    // terrain matters.
    auto battle = BattleBuilder{}.visibility(20).build<LineOfSightLayer>();
    for (HexCoord from : battle.map.allHexes()) {
        for (HexCoord to : battle.map.allHexes()) ASSERT_TRUE(battle.canSee(from, to)) << from << " to " << to;
    }
}

TEST(LineOfSight, AHillLooksOverUnitsAndWoodsButNotIntoTheirShadow) {
    auto battle = BattleBuilder{}
                      .visibility(6)
                      .elevation({2, 0}, 1)
                      .unit({2, 2}, infantry())
                      .terrain({2, 3}, Terrain::Forest)
                      .build<LineOfSightLayer>();

    EXPECT_TRUE(battle.canSee({2, 0}, {2, 5}));
    EXPECT_FALSE(battle.lineOfSight({2, 0}, {2, 4}, true));
    EXPECT_EQ(battle.message(), "Line-Of-Sight is blocked by terrain at (2, 3)");
    EXPECT_FALSE(battle.lineOfSight({2, 1}, {2, 3}, true));
    EXPECT_EQ(battle.message(), "Line-Of-Sight is blocked by units at (2, 2)");
    // A test that gives no reason marks no hex, and forgets the one that was marked.
    EXPECT_EQ(battle.blockingHex(), (HexCoord{2, 2}));
    EXPECT_FALSE(battle.canSee({2, 0}, {2, 4}));
    EXPECT_EQ(battle.blockingHex(), noHex);
}

/// Side 1 plays under fog of war.
struct FoggyLayer : SpottingLayer {
    bool sidePlaysUnderFog(Side side) const override { return side == 1; }
    bool hexShowsUnits(HexCoord hex) const override {
        return occupyingSide(hex) == 0 || isSpottedByEnemy(hex) == Identified;
    }
};

// Before the respot the line to (2, 4) is open, because the unidentified units at (2, 3) do not
// show. During the respot they do block, which leaves (2, 4) unseen. They also keep the healthy
// infantry there from identifying (2, 1), so just the broken unit's weaker sighting counts.
TEST(Spotting, HiddenUnitsBlockSightOnlyWhileTheSidesAreRespotted) {
    auto battle = BattleBuilder{}
                      .unit({2, 1}, infantry())
                      .unit({2, 3}, infantry().side(1).status(Status::Broken))
                      .unit({2, 4}, infantry().side(1))
                      .hexFlags({4, 1}, HexFlag::Mines1)
                      .spotted({9, 9}, 0)
                      .build<FoggyLayer>();
    EXPECT_TRUE(battle.canSee({2, 1}, {2, 4}));

    // Starting with (2, 3) in the list shows that a hex already present is not added twice. (9, 9)
    // is reported because its old sighting is lost.
    PairList changed{{2, 3}};
    battle.respotAndCollectChanges(changed);

    EXPECT_EQ(battle.isSpottedByEnemy({2, 3}), Identified);
    EXPECT_EQ(battle.isSpottedByEnemy({2, 4}), NotSeen);
    EXPECT_EQ(battle.isSpottedByEnemy({2, 1}), Unidentified) << "broken units only notice that someone is there";
    EXPECT_EQ(changed, (PairList{{2, 3}, {2, 1}, {2, 4}, {4, 1}, {9, 9}}));
}

TEST(Spotting, NeighboursSeeAMinefieldEvenWithoutVisibility) {
    auto battle =
        BattleBuilder{}.visibility(0).unit({2, 1}, infantry()).hexFlags({2, 2}, HexFlag::Mines1).build<SpottingLayer>();
    battle.respotAll();
    EXPECT_EQ((battle.spotted[0][{2, 2}]), Identified);
    EXPECT_EQ((battle.spotted[1][{2, 2}]), NotSeen);
}

// A roll of 0 would succeed if it were used, so the rows expecting 0 draws prove a refusal before
// the dice: noise at 11 hexes, dust at 7, and dust on soft ground. The other rolls lie just below
// and just above the 6 and 3 percent chances.
TEST(Spotting, NoiseAndDustGiveAwayUnitsOutOfSight) {
    struct Case {
        Status trace;
        int distance;
        GroundCondition ground;
        double roll;
        int draws;
        bool detected;
    };
    // Twelve guns at five hexes: 120 / 400 / 5 = 6 percent, and half of that for dust.
    const Case cases[] = {
        {Status::CounterbatteryTarget, 5, GroundCondition::Soft, 0.059, 1, true},
        {Status::CounterbatteryTarget, 5, GroundCondition::Soft, 0.061, 1, false},
        {Status::CounterbatteryTarget, 11, GroundCondition::Normal, 0, 0, false},
        {Status::RaisedDust, 5, GroundCondition::Normal, 0.029, 1, true},
        {Status::RaisedDust, 5, GroundCondition::Normal, 0.031, 1, false},
        {Status::RaisedDust, 7, GroundCondition::Normal, 0, 0, false},
        {Status::RaisedDust, 5, GroundCondition::Soft, 0, 0, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        const HexCoord battery{2, test.distance};
        auto battle = BattleBuilder{12, 12}
                          .ground(test.ground)
                          .unit({2, 0}, infantry())
                          .unit(battery, artillery().side(1).status(test.trace))
                          .build<SpottingLayer>();
        battle.parameters.dustSpotting[0] = 50;
        ScriptedDraws draws{test.roll};

        battle.respotAll();

        EXPECT_EQ(draws.count(), test.draws);
        EXPECT_EQ(battle.isSpottedByEnemy(battery), test.detected ? Unidentified : NotSeen);
        EXPECT_EQ(battle.canSpotForIndirectFire(battle.unitAt({2, 0}), battery), test.detected);
        // The respot uses up the trace whether or not it gave the battery away.
        EXPECT_FALSE(battle.unitAt(battery).has(test.trace));
    }
}

// Both targets have infantry two hexes away, but the one near (10, 8) is outside the guns'
// brigade. Once the brigade's own observer is broken, (10, 1) is lost as well.
TEST(Spotting, OnlyTheGunsOwnFormationObservesForThem) {
    auto battle = BattleBuilder{}
                      .organization("Brigade", Echelon::Brigade, 0)
                      .unit({0, 0}, headquarters().in("Brigade"))
                      .unit({0, 1}, artillery().in("Brigade"))
                      .unit({8, 1}, infantry().in("Brigade"))
                      .unit({8, 8}, infantry())
                      .build<SpottingLayer>();
    const HexUnit& guns = battle.unitAt({0, 1});

    EXPECT_TRUE(battle.canSpotForIndirectFire(guns, {10, 1}));
    EXPECT_FALSE(battle.canSpotForIndirectFire(guns, {10, 8}));
    battle.unitAt({8, 1}).set(Status::Broken);
    EXPECT_FALSE(battle.canSpotForIndirectFire(guns, {10, 1}));
}

TEST(Spotting, AHexSpottedOnDemandIsReportedOnceAtTheNextRespot) {
    auto battle = BattleBuilder{}.unit({2, 1}, infantry()).unit({2, 3}, armor().side(1)).build<SpottingLayer>();
    EXPECT_TRUE(battle.isSpotted({2, 3}));
    EXPECT_FALSE(battle.isSpotted({2, 2})) << "an empty hex has no enemy to spot it";

    battle.respotAll();
    // The record is lowered by hand so that spotHex has something to raise. That change waits for
    // the next respot, which reports it once, and the second pass of the loop must find nothing.
    battle.spotted[0][{2, 3}] = Unidentified;
    battle.spotHex({2, 3});
    for (const PairList& expected : {PairList{{2, 3}}, PairList{}}) {
        PairList changed;
        battle.respotAndCollectChanges(changed);
        EXPECT_EQ(changed, expected);
    }
}

TEST(Spotting, ContactInAPhasedGameDoesNotIdentifyUnitsUnderFog) {
    auto battle = BattleBuilder{}
                      .rules(Rule::ManualDefensiveFire)
                      .unit({2, 1}, infantry().side(1))
                      .unit({2, 3}, infantry().side(1))
                      .spotted({2, 3}, 0)
                      .build<FoggyLayer>();
    // Under the phased rule, contact raises (2, 1) just to Unidentified, and (2, 3), already
    // identified, is not lowered. With the flags cleared, the same call identifies (2, 1).
    battle.spotAdjacentEnemies({2, 2});
    EXPECT_EQ(battle.isSpottedByEnemy({2, 1}), Unidentified);
    EXPECT_EQ(battle.isSpottedByEnemy({2, 3}), Identified);

    battle.setGameFlags({});
    battle.spotAdjacentEnemies({2, 2});
    EXPECT_EQ(battle.isSpottedByEnemy({2, 1}), Identified);
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks how decoys are deployed, recalled and detected, and how headquarters hear and jam each
 * other. Deployment goes through `deployDeceptionUnit`, which answers with a refusal or an empty
 * string, while the second test places decoys directly with `moveDeceptionUnit` and lets
 * `checkDeceptionUnits` judge them. The checks return report text, empty when nothing happened.
 */
#include <gtest/gtest.h>

#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord base{2, 0};
constexpr HexCoord decoy{2, 6};

BattleBuilder withDeceptionUnit() {
    return BattleBuilder{}
        .parameters([](ParameterData& data) {
            data.deceptionRange = {2, 2};
            data.deceptionDetect = {30, 0};
        })
        .unit(base, infantry().name("Decoys").with(Capability::DeceptionUnit));
}

TEST(DeceptionUnits, DeployThreeRangesAwayAndRedeployTwoAtMidnight) {
    const char* tooFar = "Distance exceeds valid range for deploying Deception Units";
    auto battle = withDeceptionUnit().build<TurnSteps>();
    HexUnit& unit = battle.unitAt(base);
    // With a range of 2 the limit is 3 x 2 = 6 hexes: row 7 is one too many and `decoy` is exactly
    // 6 away. The negative row gets the same refusal although it is only one hex off.
    EXPECT_EQ(battle.deployDeceptionUnit(unit, base, {2, 7}, false), tooFar);
    EXPECT_EQ(battle.deployDeceptionUnit(unit, base, {2, -1}, false), tooFar);
    ASSERT_EQ(battle.deployDeceptionUnit(unit, base, decoy, false), "");
    EXPECT_FALSE(battle.isOccupied(base));
    EXPECT_TRUE(battle.sideHasDeceptionUnit());

    const auto redeployTo = [&](HexCoord hex) { return battle.deployDeceptionUnit(unit, decoy, hex, true); };
    EXPECT_EQ(redeployTo({2, 2}), "Deception Units cannot move and deploy in same turn");
    // Deploying used up movement, so without this reset the midnight check below would never be
    // reached.
    unit.movementUsed = 0;
    EXPECT_EQ(redeployTo({2, 2}), "Deception Units can only be redeployed on midnight turn");
    battle.clock.date = midnight;
    // Redeployment reaches 2 x 2 = 4 hexes from row 6, so row 1 fails and row 2 passes.
    EXPECT_EQ(redeployTo({2, 1}), tooFar);
    EXPECT_EQ(redeployTo({2, 2}), "");
    EXPECT_TRUE(battle.hasDeceptionUnitOf({2, 2}, 0));
}

TEST(DeceptionUnits, AreRecalledByFriendsAndDetectedByNearbyEnemies) {
    auto guarded = withDeceptionUnit().unit(decoy, infantry().name("Guard")).build<TurnSteps>();
    guarded.moveDeceptionUnit(guarded.unitAt(base), base, decoy, false);
    EXPECT_EQ(guarded.checkDeceptionUnits(guarded.changed), "Deception Unit recalled at (2, 6)\n");
    EXPECT_EQ(guarded.namesAt(decoy), "Decoys Guard");

    // The enemy stands two hexes from the decoys. Against a detection chance of 30, the draw of
    // 0.31 misses and 0.29 succeeds.
    auto watched = withDeceptionUnit().unit({2, 8}, infantry().side(1)).toMove(1).build<TurnSteps>();
    watched.moveDeceptionUnit(watched.unitAt(base), base, decoy, false);
    ScriptedDraws draws{0.31, 0.29};
    EXPECT_EQ(watched.checkDeceptionUnits(watched.changed), "");
    EXPECT_EQ(watched.checkDeceptionUnits(watched.changed), "Deception Unit detected at (2, 6)\n");
    EXPECT_TRUE(watched.deceptionStackAt(decoy).empty());
}

TEST(Signals, HqsAreHeardAtTwiceTheirRadiusAndJammedWithinIt) {
    const auto hqsSixApart = [](int ownRadius, int enemyRadius) {
        return BattleBuilder{}
            .parameters([](ParameterData& data) {
                data.electronicWarfare = {100, 100};
            })
            .unit({2, 0}, hqWithRadius(ownRadius))
            .unit({2, 6}, hqWithRadius(enemyRadius).side(1));
    };
    // At six hexes, an enemy radius of 2 is heard only to 4, and an own radius of 5 falls short of
    // the jammer. Radii of 3 and 6 reach exactly, and a second call reports nothing new.
    auto quiet = hqsSixApart(5, 2).build<TurnSteps>();
    EXPECT_EQ(quiet.detectBySignals(quiet.changed), "");

    auto loud = hqsSixApart(6, 3).build<TurnSteps>();
    EXPECT_EQ(loud.detectBySignals(loud.changed),
              "Enemy jamming affects HQ at (2, 0)\nSIGINT detects enemy HQ at (2, 6)\n");
    EXPECT_TRUE(loud.hexShowsUnidentifiedUnits({2, 6}));
    EXPECT_EQ(loud.detectBySignals(loud.changed), "");
}

}  // namespace
}  // namespace dunmarch

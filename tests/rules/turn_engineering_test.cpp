/*
 * Checks the engineering work done between turns: bridging, digging in, clearing and laying mines.
 * Each call stands for one turn's attempt; it returns a report, or an empty text when nothing was
 * finished, and updates hex flags and unit status together. A unit keeps its task until the work
 * succeeds, so repeated calls on one battle show its progress.
 */
#include <gtest/gtest.h>

#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord site{4, 4};

TEST(TurnEngineering, APontoonBridgeCountsDownBeforeItsFirstAttempt) {
    constexpr HexCoord water{4, 3};
    auto battle = BattleBuilder{}
                      .terrain(water, Terrain::Water)
                      .unit(site, engineers().strength(50).status(Status::BridgeOps))
                      .build<TurnSteps>();
    battle.setSideHexCounter(water, 0, 2);

    ScriptedDraws draws{0.46, 0.44};  // 90 percent, halved for 50 men
    // Two turns run the counter down without drawing. The third draws 0.46, which misses the 45
    // percent chance, and the fourth succeeds with 0.44. A draw during the countdown would finish
    // the bridge too early.
    for (int turn = 0; turn < 3; ++turn) EXPECT_EQ(battle.completeBridgeOperations(battle.changed), "");
    EXPECT_EQ(battle.completeBridgeOperations(battle.changed), "Bridge operations completed at (4, 4)\n");
    EXPECT_EQ(battle.unitAt(site).status, Status::HasBridge);
    EXPECT_EQ(battle.changed, (PairList{site, water}));
}

TEST(TurnEngineering, DiggingImprovesAPositionOneStepAtATime) {
    using enum HexFlag;
    const auto dig = [](BattleBuilder builder, HexFlags before, double draw) {
        auto battle =
            builder.hexFlags(site, before).unit(site, infantry().status(Status::DiggingIn)).build<TurnSteps>();
        ScriptedDraws draws{draw};
        const bool reported = !battle.improvePositions(battle.changed).empty();
        // The unit stops digging exactly when a result is reported; after a failed roll it keeps
        // trying.
        EXPECT_NE(battle.unitAt(site, 0).has(Status::DiggingIn), reported);
        return battle.hexFlags[site];
    };
    const BattleBuilder alone;
    EXPECT_EQ(dig(alone, {}, 0.39), Improved);
    EXPECT_EQ(dig(alone, {}, 0.41), HexFlags{});
    // A trench is harder to reach than an improved position: 0.11 fails alone, while 0.19 succeeds
    // with engineers in the hex. A reduced bunker is repaired before anything else, and frozen
    // ground stops even a draw of 0.
    EXPECT_EQ(dig(alone, Improved, 0.11), Improved);
    EXPECT_EQ(dig(BattleBuilder{}.unit(site, engineers()), Improved, 0.19), Trench);
    EXPECT_EQ(dig(alone, Bunker | ReducedFortification, 0.0), Bunker);
    EXPECT_EQ(dig(BattleBuilder{}.ground(GroundCondition::Frozen), {}, 0.0), HexFlags{});
}

TEST(TurnEngineering, ClearingTakesOneLevelATurnAndStopsByItself) {
    using enum HexFlag;
    auto battle = BattleBuilder{}
                      .hexFlags(site, Mines3 | Obstacles | Breached)
                      .unit(site, engineers().with(Capability::MineClearing).status(Status::Clearing))
                      .build<TurnSteps>();
    // Mines go first, one level a turn. The breach mark disappears with the last of them, the
    // obstacles follow, and the fourth turn leaves the hex empty. The explicit HexFlags keeps the
    // list elements the same type.
    for (HexFlags left : {Mines2 | Obstacles | Breached, Mines1 | Obstacles | Breached, HexFlags(Obstacles), {}}) {
        EXPECT_EQ(battle.clearHexes(battle.changed), "Unit clearing mines, obstacles,\n    or rubble at (4, 4)\n");
        EXPECT_EQ(battle.hexFlags[site], left);
    }
    EXPECT_FALSE(battle.unitAt(site).has(Status::Clearing));
}

TEST(TurnEngineering, LayingMinesClosesABreach) {
    auto battle = BattleBuilder{}
                      .hexFlags(site, HexFlag::Breached)
                      .unit(site, engineers().status(Status::LayingMines))
                      .build<TurnSteps>();
    // The draws lie on either side of a 5 percent chance.
    ScriptedDraws draws{0.051, 0.049};
    EXPECT_EQ(battle.layMines(battle.changed), "");
    EXPECT_EQ(battle.layMines(battle.changed), "Unit laying mine field at (4, 4)\n");
    EXPECT_EQ(battle.hexFlags[site], HexFlag::Mines1);
    EXPECT_FALSE(battle.unitAt(site).has(Status::LayingMines));
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks path searches and the tree of reachable hexes on small battles put together by
 * BattleBuilder. A search hands back a Path, whose route and remaining distance are compared with
 * hexes counted by hand. The plain, bounded and class searches mostly share one start and target,
 * so that their differences show. The last test ties searching to moving: routes taken out of the
 * tree are walked with real moves, which must use up exactly the cost the tree gave.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/movement_path_layer.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

constexpr HexCoord start{4, 1};
constexpr HexCoord midway{4, 3};
constexpr HexCoord target{4, 5};

Path directPath(MovementPathLayer& battle, Hazards hazards = Hazards::Avoid) {
    return battle.findPath(start, target, {1}, PathMode::AsIs, hazards);
}

TEST(Paths, TheCheapestWayLeadsThroughTheEnemyAndIntoAFullHex) {
    auto battle = BattleBuilder{}
                      .unit(start, infantry())
                      .unit(midway, infantry().side(1))
                      .unit(target, infantry().strength(1600))
                      .build<MovementPathLayer>();
    // Neither the enemy in `midway` nor the large stack in `target` turns the search aside; the
    // route is the straight line of four steps.
    const Path path = directPath(battle);
    EXPECT_TRUE(path.reachesTarget());
    EXPECT_EQ(path.route, (PairList{start, {4, 2}, midway, {4, 4}, target}));

    // A search to its own starting hex succeeds with that one hex as the route. Position 2 names
    // no unit here, so even this search then fails.
    EXPECT_EQ(battle.findPath(start, start, {1}, PathMode::AsIs, Hazards::Avoid).route, PairList{start});
    EXPECT_FALSE(battle.findPath(start, start, {2}, PathMode::AsIs, Hazards::Avoid).reachesTarget());
}

TEST(Paths, ABeltOfMinesIsCrossedOnlyAtARisk) {
    BattleBuilder builder;
    for (HexCoord hex : HexRect{0, 11, 3, 3}) builder.hexFlags(hex, HexFlag::Mines1);
    auto battle = builder.unit(start, infantry()).build<MovementPathLayer>();

    // The route stops in row 2, in front of the mines in row 3, which leaves 5 - 2 = 3 hexes.
    EXPECT_EQ(directPath(battle).distanceLeft, 3);
    EXPECT_EQ(directPath(battle).route, (PairList{start, {4, 2}}));
    EXPECT_TRUE(directPath(battle, Hazards::Risk).reachesTarget());
    // Mines are no bar when they lie in the destination itself, as they do in `midway`.
    EXPECT_TRUE(battle.findPath(start, midway, {1}, PathMode::AsIs, Hazards::Avoid).reachesTarget());
}

TEST(Paths, OnlyTheBoundedSearchBacksAwayFromTheTarget) {
    auto battle =
        BattleBuilder{}.fillTerrain({0, 8, 3, 3}, Terrain::Water).unit(start, infantry()).build<MovementPathLayer>();
    // Water fills row 3 from column 0 to column 8, so the way round starts by leading aside, to
    // {9, 3}.
    EXPECT_FALSE(directPath(battle).reachesTarget());

    const Path path = battle.findPathBounded(start, target, {1}, PathMode::AsIs, Hazards::Avoid);
    EXPECT_TRUE(path.reachesTarget());
    EXPECT_TRUE(path.route.contains({9, 3}));
}

TEST(Paths, ABrokenUnitGivesUpAfterAHundredSteps) {
    auto battle = BattleBuilder{1, 120}.unit({0, 0}, infantry().status(Status::Broken)).build<MovementPathLayer>();
    // 119 hexes less 100 steps leave 19.
    EXPECT_EQ(battle.findPathBounded({0, 0}, {0, 119}, {1}, PathMode::AsIs, Hazards::Avoid).distanceLeft, 19);
}

TEST(Paths, AClassSearchNeedsNoUnitsAndKeepsTrainsOnTheRails) {
    auto battle = BattleBuilder{}.road({start, {4, 2}, midway}, HexsideFeature::Rail).build<MovementPathLayer>();
    EXPECT_TRUE(battle.findPathForClass(start, target, artillery().entry).reachesTarget());
    // The rails end at `midway`, and so does the route, two hexes short of the target.
    EXPECT_EQ(battle.findPathForClassBounded(start, target, armor().movementClass(UnitClass::Rail).entry).route,
              (PairList{start, {4, 2}, midway}));
}

TEST(ReachableHexes, AnUnmovedUnitReachesEveryNeighbourThatItMayEnter) {
    auto battle = BattleBuilder{}
                      .terrain({4, 2}, Terrain::Marsh)
                      .hexFlags({4, 0}, HexFlag::Obstacles)
                      .terrain({3, 1}, Terrain::Water)
                      .unit(start, infantry().speed(1))
                      .build<MovementPathLayer>();
    // Searches anew on each call, so a change made to the unit in between counts. -1 means that
    // the hex is not in the tree.
    const auto costOf = [&](HexCoord hex) {
        const PathTree reachable = battle.reachableHexes(start, {1});
        const auto node = std::ranges::find(reachable, hex, &PathNode::hex);
        return node == reachable.end() ? -1 : node->cost;
    };

    // Clear hexes cost 3 each, and 6 is within the allowance while 9 is not. The marsh at 12 is
    // therefore open only because the unit has not moved yet.
    EXPECT_EQ(costOf({4, 2}), 12);
    EXPECT_EQ(costOf({6, 1}), 6);
    EXPECT_EQ(costOf({7, 1}), -1);
    EXPECT_EQ(costOf({3, 1}), -1);
    EXPECT_EQ(costOf({4, 0}), 3) << "nobody has seen the obstacles";
    EXPECT_TRUE(battle.featuresKnownToAll);

    battle.unitAt(start).movementUsed = 1;
    // With one point used, the marsh is closed and 1 + 6 no longer fits either.
    EXPECT_EQ(costOf({4, 2}), -1);
    EXPECT_EQ(costOf({6, 1}), -1);
}

TEST(ReachableHexes, EveryRouteCanBeWalkedForItsCost) {
    BattleBuilder builder;
    Random random(7);
    for (HexCoord hex : HexRect{0, 11, 2, 9}) builder.terrain(hex, allTerrains[static_cast<int>(random.next() * 20)]);
    auto battle = builder.unit(start, armor()).unit(midway, infantry().side(1)).build<MovementPathLayer>();
    const PathTree reachable = battle.reachableHexes(start, {1});
    EXPECT_GT(reachable.size(), 60U);

    PairList route;
    for (const PathNode& node : reachable) {
        ASSERT_TRUE(battle.pathFromReachable(route, reachable, start, node.hex));
        StackPositions positions{1};
        // A move rewrites `positions` to where the unit stands in its new hex, so the same object
        // has to serve all steps of a route.
        for (std::size_t i = 1; i < route.size(); ++i) ASSERT_TRUE(battle.moveUnits(route[i - 1], route[i], positions));
        EXPECT_EQ(battle.unitAt(node.hex).movementUsed, node.cost);
        // Puts the unit back at `start` with its points unspent, as the next route begins there.
        battle.undoLastMovement();
        battle.clearUndo();
    }
    // The enemy's hex is not in the tree, and the tree does not start at {4, 0}. Both calls fail
    // and empty the route that the loop left behind.
    EXPECT_FALSE(battle.pathFromReachable(route, reachable, start, midway));
    EXPECT_FALSE(battle.pathFromReachable(route, reachable, {4, 0}, start));
    EXPECT_TRUE(route.empty());
}

}  // namespace
}  // namespace dunmarch

/*
 * Checks the groundwork of the computer player's decisions: the order in which map hexes are
 * scanned, the search for the nearest wanted hex, the distance and zone maps, the destinations
 * drawn from them, and the parameters read from a file. Map tests build a small battle and call
 * recomputeMaps before they read a map or ask for a destination. A later change, such as fog,
 * needs another call before the maps are read again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/analysis/hex_choice.h"
#include "ai/game_state.h"
#include "support/battle_builder.h"
#include "support/scratch_folder.h"

namespace dunmarch {
namespace {

using testing::ElementsAre;

// Follows the scan until it yields noHex, so a scan that never reaches its end would hang the
// test.
std::vector<HexCoord> scanOf(HexRect area, ScanType type) {
    std::vector<HexCoord> hexes;
    for (HexCoord hex = firstInScan(area, type); hex != noHex; hex = nextInScan(hex, area, type)) hexes.push_back(hex);
    return hexes;
}

// The battle must have been built with an off-map unit named "Reserve", because the group takes
// its unit from the order of battle.
void scheduleEnemyAt(TestBattle<GameState>& battle, HexCoord entryHex) {
    ReinforcementGroup& group = battle.scheduledReinforcements.append({}).group;
    group.units.append(HexUnit(battle.oobUnit("Reserve")));
    group.entryHex = entryHex;
}

TEST(Scan, EveryTypeVisitsEachHexOnceInItsOwnOrder) {
    // The rectangle lists its column range before its row range: columns 2 to 3, rows 0 to 1.
    EXPECT_THAT(scanOf({2, 3, 0, 1}, ScanType::ColumnsFromTopRight),
                ElementsAre(HexCoord{3, 0}, HexCoord{3, 1}, HexCoord{2, 0}, HexCoord{2, 1}));

    for (ScanType type : enumValues<ScanType, scanTypeCount>()) {
        // Three columns by two rows make six hexes. The pairwise check below also rules out
        // repeats, since a hex found at two places would have to be both before and not before
        // itself.
        const std::vector<HexCoord> hexes = scanOf({0, 2, 4, 5}, type);
        ASSERT_EQ(hexes.size(), 6U);
        for (std::size_t a = 0; a < hexes.size(); ++a)
            for (std::size_t b = 0; b < hexes.size(); ++b)
                EXPECT_EQ(isAtOrAfterInScan(hexes[a], hexes[b], type), b >= a) << toInt(type);
    }
}

TEST(HexChoice, TheGrowingSearchAgreesWithASweepOfTheMap) {
    const FixedClock clock(77);
    const HexMap map(30, 30);
    const auto isWanted = [](HexCoord hex) { return (hex.x * 7 + hex.y * 13) % 97 == 0; };
    // Wanted hexes are sparse, for example (12, 1) with 84 + 13 = 97, so the search often has to
    // grow far. Comparing the hexes themselves means that ties must be settled alike too.
    for (HexCoord origin : map.allHexes())
        ASSERT_EQ(pickNearestOnMap(map, origin, isWanted), pickNearest(origin, map.allHexes(), isWanted));
}

TEST(AiMaps, TheOwnZoneFansOutBehindAUnit) {
    auto battle = BattleBuilder(12, 14)
                      .terrain({4, 2}, Terrain::Water)
                      .unit({4, 1}, infantry().side(1))
                      .unit({4, 5}, infantry())
                      .build<GameState>();
    battle.recomputeMaps();

    // Two hexes in a straight line from the enemy at (4, 1): the water between makes no detour.
    EXPECT_EQ((battle.enemyDistance[{4, 3}]), 2);
    // The reach at the unit equals its distance to the enemy, 5 - 1 = 4, and one hex further back
    // it is half a hex more.
    EXPECT_EQ((battle.ownZoneReach[{4, 5}]), 4);
    EXPECT_EQ((battle.ownZoneReach[{4, 6}]), 4.5);
    EXPECT_FALSE(battle.isInOwnZone({3, 5}));
    // Depth is zero at the unit's own hex, negative toward the enemy and positive behind.
    EXPECT_EQ((battle.frontierDepth[{4, 5}]), 0);
    EXPECT_EQ((battle.frontierDepth[{4, 3}]), -2);
    EXPECT_GT((battle.frontierDepth[{4, 10}]), 0);
}

TEST(AiMaps, FogHidesUnspottedEnemiesAndTheirEntryHexes) {
    auto battle = BattleBuilder{}
                      .unit({2, 2}, infantry().side(1))
                      .unit({9, 2}, infantry().side(1))
                      .spotted({9, 2}, 0)
                      .unit({5, 8}, infantry())
                      .offMapUnit(infantry().side(1).name("Reserve"))
                      .build<GameState>();
    scheduleEnemyAt(battle, {5, 8});

    battle.recomputeMaps();
    // Without fog both enemy units count, and so does the entry hex under the own unit at (5, 8).
    EXPECT_EQ((battle.enemyDistance[{2, 2}]), 0);
    EXPECT_EQ((battle.enemyDistance[{5, 8}]), 0);
    EXPECT_TRUE(std::ranges::all_of(battle.ownZoneReach, [](double reach) { return reach == 0; }))
        << "a unit on the enemy's entry hex spreads no zone";

    // The first argument is the side that gets hidden. The spotted unit at (9, 2) is then the one
    // that distances are measured to.
    battle.setFogOfWar(1, true);
    battle.recomputeMaps();
    EXPECT_EQ((battle.enemyDistance[{2, 2}]), 7);
    EXPECT_EQ((battle.enemyDistance[{5, 8}]), hexDistance({5, 8}, {9, 2}));
}

TEST(AiDestinations, AnAdvanceLeadsToTheEnemyAndAnApproachStopsShortOfHim) {
    auto battle = BattleBuilder(2, 60).unit({0, 0}, infantry().side(1)).build<GameState>();
    battle.recomputeMaps();

    EXPECT_EQ(battle.advanceTarget({0, 20}), (HexCoord{0, 0}));
    EXPECT_EQ(battle.enemyDistance[battle.approachHex({0, 20}, 10)], 10);
    // From 55 hexes away the approach ends 30 hexes on, still short of the distance asked for.
    EXPECT_EQ(battle.enemyDistance[battle.approachHex({0, 55}, 10)], 25);
    // A unit already closer than the asked distance stays where it is instead of backing off.
    EXPECT_EQ(battle.approachHex({0, 8}, 10), (HexCoord{0, 8}));
}

TEST(AiDestinations, WhatCannotBeWalkedIsJumped) {
    auto battle = BattleBuilder(2, 30)
                      .fillTerrain({0, 1, 17, 19}, Terrain::Swamp)
                      .terrain({1, 20}, Terrain::Swamp)
                      .unit({0, 0}, infantry().side(1))
                      .build<GameState>();
    battle.recomputeMaps();

    EXPECT_EQ(battle.advanceTarget({0, 20}), (HexCoord{0, 0}));
    // Swamp fills rows 17 to 19 in both columns, so the approach lands on the first row beyond it
    // and not at distance 10.
    EXPECT_EQ(battle.approachHex({0, 20}, 10), (HexCoord{0, 16}));
}

TEST(AiParameters, TheFileReplacesTheFirstThreeAsFarAsItCanBeRead) {
    const ScratchFolder folder;
    const auto valuesWith = [&](std::string_view text) {
        folder.write("main.ai", text);
        // The constructor reads the file, so this object has to be created after the write.
        const AiParameters read;
        return std::array{read.standOffDistance, read.reachDistance, read.postureSearchRadius, read.retreatDistance};
    };
    EXPECT_THAT(valuesWith("4 10 12 1 1"), ElementsAre(4, 10, 12, 5));
    // Reading stops at the word: 2 is taken, the next two keep their defaults 8 and 10, and the 12
    // is ignored.
    EXPECT_THAT(valuesWith("2 far 12"), ElementsAre(2, 8, 10, 5));
}

}  // namespace
}  // namespace dunmarch

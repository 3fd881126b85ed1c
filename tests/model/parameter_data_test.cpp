/*
 * Checks how parameter files are read and how losses and contests are drawn from the values. Apart
 * from the test for absurd values, the file tests feed numbers that equal their own positions, so
 * a field shows which number filled it. Tests that depend on chance script the draws and compare
 * exact results.
 */
#include "model/battle/parameter_data.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/chance.h"

namespace dunmarch {
namespace {

/// A file whose n-th number, after the version, is n.
bool readCountingFile(ParameterData& data, int version, int count) {
    std::stringstream file;
    // The version is itself the first number, so `count` includes it.
    file << version;
    for (int n = 2; n <= count; ++n) file << ' ' << n;
    return data.read(file);
}

TEST(ParameterFile, EachVersionHasItsLength) {
    const std::pair<int, int> lengths[] = {{1, 655}, {2, 657}, {3, 657}, {4, 661}, {5, 668},
                                           {6, 681}, {7, 683}, {8, 684}, {9, 686}};
    for (auto [version, count] : lengths) {
        ParameterData data;
        EXPECT_TRUE(readCountingFile(data, version, count)) << version;
        // One number fewer than the version needs makes the read fail.
        EXPECT_FALSE(readCountingFile(data, version, count - 1)) << version;
    }
    ParameterData data;
    EXPECT_FALSE(readCountingFile(data, 0, 1000));
    EXPECT_FALSE(readCountingFile(data, 10, 1000));
}

TEST(ParameterFile, ValuesLandInTheirFields) {
    ParameterData data;
    ASSERT_TRUE(readCountingFile(data, 9, 1000));
    EXPECT_EQ(data.dayStartHour, 22);
    EXPECT_EQ(data.zocMovementMultiplier, 33);
    EXPECT_EQ(data.movementModifier[GroundCondition::Soft][UnitClass::Foot], 47);
    EXPECT_EQ(data.movementModifier[GroundCondition::Soft][UnitClass::Helicopter], 100);
    EXPECT_EQ(data.hexsideMovementCost[HexsideFeature::Cliff][UnitClass::Naval], 579);
    EXPECT_EQ(data.fireLossLow, 619);
    EXPECT_EQ(data.bridgeValue, (PerSide<int>{627, 628}));
    EXPECT_EQ(data.interdictionEffect, 644);
}

TEST(ParameterFile, AbsurdValuesAreCutDown) {
    std::stringstream file;
    file << ParameterData::latestVersion;
    for (int n = 0; n < 1000; ++n) file << " 2147483647";
    ParameterData data;
    ASSERT_TRUE(data.read(file));
    EXPECT_EQ(data.terrainMovementCost[Terrain::Marsh][UnitClass::Foot], 1000);
    EXPECT_EQ(data.maximumStacking, 30'000);
}

TEST(ParameterFile, AnOldOneGivesLossesPerHundredAndKeepsNewerDefaults) {
    ParameterData data;
    ASSERT_TRUE(readCountingFile(data, 2, 1000));
    // Number 619 becomes 6190: a loss from a version 2 file is multiplied by ten.
    EXPECT_EQ(data.fireLossLow, 6190);
    EXPECT_EQ(data.defenderLossHigh, 6240);
    // Version 2 ends after 657 numbers, so these keep their defaults although the stream goes on.
    EXPECT_EQ(data.levelPercent(0), 0);
    EXPECT_EQ(data.levelPercent(2), 25);
    EXPECT_EQ(data.levelPercent(6), 100);
}

TEST(Losses, TheAdjustmentNarrowsTheRangeInOppositeWaysForTheSides) {
    // The range is 40 wide, so 50 percent takes 20 off the top for side 0 and off the bottom for
    // side 1. A negative adjustment swaps the ends.
    EXPECT_EQ(ParameterData::narrowLossRange(0, 50, {10, 50}), (LossRange{10, 30}));
    EXPECT_EQ(ParameterData::narrowLossRange(1, 50, {10, 50}), (LossRange{30, 50}));
    EXPECT_EQ(ParameterData::narrowLossRange(0, -25, {10, 50}), (LossRange{20, 50}));
    EXPECT_EQ(ParameterData::narrowLossRange(1, -25, {10, 50}), (LossRange{10, 40}));
}

TEST(Losses, OneDrawPicksTheLossAndASecondRoundsIt) {
    const ParameterData data;
    // 110 at +50% loses 1.65 to 8.25; half way is 4.95.
    const ScriptedDraws draws{0.5, 0.94, 0.5, 0.96, 0.9, 0.0};
    // The fraction .95 is the chance of rounding up: the draw 0.94 gives 5, and 0.96 gives 4.
    EXPECT_EQ(data.fireLoss(110, 50, 0, 0), 5);
    EXPECT_EQ(data.fireLoss(110, 50, 0, 0), 4);
    // Below -100 percent no loss is left, and even a rounding draw of 0.0 adds none. Both draws
    // are still used up, which makes six.
    EXPECT_EQ(data.assaultAttackerLoss(1000, -150, 0, 0), 0);
    EXPECT_EQ(draws.count(), 6);
}

TEST(Losses, FireEqualToTheRubbleValueHasAnEvenChance) {
    const ScriptedDraws draws{0.49, 0.51, 0.0};
    const ParameterData data;
    EXPECT_TRUE(data.contestRoll(500, 100));
    EXPECT_FALSE(data.contestRoll(500, 100));
    // Two zeros must be refused, not divided by each other.
    EXPECT_FALSE(data.contestRoll(0, 0));
}

}  // namespace
}  // namespace dunmarch

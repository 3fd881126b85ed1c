#pragma once

#include <array>
#include <iosfwd>

#include "model/base/side.h"
#include "model/map/terrain.h"
#include "model/oob/unit_kinds.h"

namespace dunmarch {

/// The least and the most losses for each 1000 of combat value.
struct LossRange {
    int low = 0;
    int high = 0;

    bool operator==(const LossRange&) const = default;
};

/// A scenario's rule parameters. Modifiers and chances are in percent.
struct ParameterData {
    static constexpr int latestVersion = 9;

    /// Values that the file's version does not carry stay as they are; after a failure, so do those not yet read.
    bool read(std::istream& in);

    // Each makes two draws. `side` and `lossAdjustment` narrow the range as `narrowLossRange` says.
    int fireLoss(int value, int modifier, Side side, int lossAdjustment) const;
    int assaultAttackerLoss(int value, int modifier, Side side, int lossAdjustment) const;
    int assaultDefenderLoss(int value, int modifier, Side side, int lossAdjustment) const;

    /// A positive adjustment takes that percentage off the top of side 0's range and off the bottom of side 1's; a
    /// negative one does the reverse.
    static LossRange narrowLossRange(Side side, int adjustment, LossRange range);
    static int drawLoss(int value, int modifier, LossRange range);
    /// One draw: does fire of this value turn a built-up hex into rubble?
    bool contestRoll(int value, int modifier) const;
    /// The air limitation at a visibility of `level` hexes.
    int levelPercent(int level) const;

    bool operator==(const ParameterData&) const = default;

    int version = latestVersion;
    /// In meters.
    PerTerrain<int> terrainHeight;

    int dayStartHour = 4;
    int nightStartHour = 18;
    bool hasDawnDuskTurns = true;
    int dayTurnHours = 2;
    int nightTurnHours = 4;

    /// In men.
    int roadStacking = 400;
    int maximumStacking = 1600;

    /// In km/h.
    int footSpeed = 4;
    int railroadMovement = 20;
    PerSide<int> railCapacity{0, 0};
    int zocMovementMultiplier = 1;
    /// Movement points for 100 meters of climb.
    int movementElevationModifier = 10;
    // Files carry no column for helicopters in these three tables.
    PerGroundCondition<PerUnitClass<int>> movementModifier =
        PerGroundCondition<PerUnitClass<int>>::filledWith(PerUnitClass<int>::filledWith(100));
    PerTerrain<PerUnitClass<int>> terrainMovementCost;
    PerHexsideFeature<PerUnitClass<int>> hexsideMovementCost;

    PerTerrain<int> terrainCombatModifier;
    PerHexsideFeature<int> hexsideCombatModifier;
    int elevationModifier = 0;
    /// The N of the range effect 1/N.
    int rangeEffect = 3;
    int fireLossLow = 10;
    int fireLossHigh = 50;
    int attackerLossLow = 40;
    int attackerLossHigh = 200;
    int defenderLossLow = 20;
    int defenderLossHigh = 100;
    int infantryDefense = 16;
    /// Infantry with the first percentage of its men fights at the second.
    int infantryStrengthPercent = 70;
    int infantryEffectivenessPercent = 90;

    int diggingInPercent = 10;
    int improvedModifier = -10;
    int trenchModifier = -20;
    int bunkerModifier = -20;
    int pillboxModifier = -30;
    int bunkerDefense = 20;
    int pillboxDefense = 40;
    int rubbleFireValue = 1000;

    PerSide<int> bridgeValue{90, 90};
    PerSide<int> pontoonValue{0, 0};
    /// Light, medium and heavy.
    std::array<int, 3> bridgeStrength{8, 12, 16};

    int fatigueRecovery = 10;
    PerSide<int> unitRecovery{1, 1};
    int refuelPercentage = 20;
    PerSide<int> breakdown{0, 0};

    PerSide<int> counterbattery{100, 100};
    PerSide<int> stockpiling{0, 0};
    PerSide<int> stockpileFire{200, 200};
    PerSide<int> artillerySetUp{100, 100};
    PerSide<int> indirectModifier{100, 100};

    PerSide<int> airAvailability{10, 10};
    PerSide<int> airInterdiction{0, 0};
    int interdictionEffect = 100;
    PerSide<int> airInterception{0, 0};
    PerSide<int> samIntercept{0, 0};
    /// For a visibility of 1 to 5 hexes.
    std::array<int, 5> airLimitation{0, 25, 50, 100, 100};
    int airStrikeHexLimit = 0;

    PerSide<int> dustSpotting{0, 0};
    PerSide<int> electronicWarfare{0, 0};
    PerSide<int> deceptionRange{0, 0};
    PerSide<int> deceptionEffect{0, 0};
    PerSide<int> deceptionDamage{0, 0};
    PerSide<int> deceptionDetect{0, 0};
};

}  // namespace dunmarch

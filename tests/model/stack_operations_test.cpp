/*
 * Moves, reorders, combines, splits and destroys units in stacks, and checks the effect on facing,
 * edges, terrain, scores and tallies. Positions count from one at the top, 0 stands for the bottom
 * unit, and a selection keeps the order in which it was given. Several stacks are spelled as
 * letters, so the names show the result from top to bottom. The last test compares the index of
 * occupied hexes with a plain sweep while stacks change at random.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using D = HexDirection;

constexpr HexCoord here{2, 2};
constexpr HexCoord below{2, 3};

/// One infantry unit for each letter, from the top.
BattleBuilder stackOf(std::string_view letters) {
    BattleBuilder builder;
    for (char letter : letters) builder.unit(here, infantry().name(joinText(letter)));
    return builder;
}

std::string textOf(const HexUnit& unit) {
    std::ostringstream out;
    unit.write(out);
    return out.str();
}

std::vector<D> edgesAt(const ScenarioLayer& battle, HexCoord hex) {
    std::vector<D> edges;
    for (const HexUnit& unit : battle.stacks[hex]) edges.push_back(unit.edgePosition);
    return edges;
}

TEST(Stacks, MovedUnitsArriveOnTopInTheOrderOfTheSelection) {
    auto battle = stackOf("ABCDE").unit(below, infantry().name("Z").facing(D::DownRight)).build();
    // Position 0 is E, so E arrives above B. The top unit faces Down, the way it moved, and the
    // pair takes edges that Z does not hold.
    EXPECT_EQ(battle.moveUnitsToHex(here, below, {0, 2}), (StackPositions{1, 2}));
    EXPECT_EQ(battle.namesAt(here), "A C D");
    EXPECT_EQ(battle.namesAt(below), "E B Z");
    EXPECT_EQ(battle.unitAt(below).facing, D::Down);
    EXPECT_EQ(edgesAt(battle, below), (std::vector{D::DownLeft, D::UpRight, D::DownRight}));
}

TEST(Stacks, ABridgeUnitLooksBackUnlessItEntersWater) {
    auto battle =
        BattleBuilder{}.terrain(here, Terrain::Water).unit(here, engineers().status(Status::HasBridge)).build();
    battle.moveUnitsToHex(here, below, {1});
    // The unit moved Down but faces Up, toward the hex it left. Back into water it faces Up again,
    // now because that is the way it moves.
    EXPECT_EQ(battle.unitAt(below).facing, D::Up);
    battle.moveUnitsToHex(below, here, {1});
    EXPECT_EQ(battle.unitAt(here).facing, D::Up);
}

TEST(Stacks, OnlyGroundUnitsBreachMinesAndTakeObjectives) {
    auto battle = BattleBuilder{}
                      .unit(here, helicopter().status(Status::TravelMode))
                      .unit(here, infantry())
                      .hexFlags(here, HexFlag::Trench)
                      .hexFlags(below, HexFlag::Mines1)
                      .objective(below, 5, 1)
                      .build();
    // The helicopter lies on top and goes first; the second pass then moves the infantry, and the
    // mines, objective and trench change with that pass alone.
    for (const bool groundUnit : {false, true}) {
        battle.moveUnitsToHex(here, below, {1});
        EXPECT_EQ(battle.testHexFlag(below, HexFlag::Breached), groundUnit);
        EXPECT_EQ(battle.objectives[below].side(), groundUnit ? 0 : 1);
        EXPECT_EQ(battle.testHexFlag(here, HexFlag::ReducedFortification), groundUnit);
    }
}

TEST(Stacks, ReorderingKeepsTheOrderOfTheSelectionAndOfTheRest) {
    auto battle = stackOf("ABCD").build();
    battle.reorderToTop(here, {4, 1});
    EXPECT_EQ(battle.namesAt(here), "D A B C");
    // 0 is C and 2 is A, so they go below D and B in that order.
    battle.reorderToBottom(here, {0, 2});
    EXPECT_EQ(battle.namesAt(here), "D B C A");
}

TEST(Stacks, PositionsThatAreMissingOrRepeatedAreSkipped) {
    auto battle = stackOf("ABC").build();
    EXPECT_TRUE(battle.isValidSelection(here, {1, 0}));
    // In a stack of three, 3 and 0 both mean C, which counts as a repetition.
    EXPECT_FALSE(battle.isValidSelection(here, {3, 0}));
    EXPECT_FALSE(battle.isValidSelection({-1, 99}, {1}));
    // Positions refer to the stack before the removal. If 0 were looked up after C had gone, it
    // would mean B, and B would be lost too.
    battle.removeStackUnits(here, {3, 0, 4, -1, 3});
    EXPECT_EQ(battle.namesAt(here), "A B");
}

TEST(Stacks, AGroupSpreadsAroundItsFrontAndOnlyALoneUnitTakesTheRear) {
    auto pair = stackOf("AB").build();
    pair.moveUnitsBackward(here, {1, 2});
    EXPECT_EQ(edgesAt(pair, here), (std::vector{D::DownRight, D::DownLeft}));

    auto crowd = stackOf("ABCDEFG").build();
    EXPECT_EQ(edgesAt(crowd, here),
              (std::vector{D::Up, D::UpLeft, D::UpRight, D::DownLeft, D::DownRight, D::Down, D::Up}));
    // Placed one by one, the sixth unit got the rear edge and the seventh began again at Up. Moved
    // as a group, the sixth goes to the front instead.
    crowd.moveUnitsForward(here, crowd.stacks[here].allPositions());
    EXPECT_EQ(edgesAt(crowd, here),
              (std::vector{D::Up, D::UpLeft, D::UpRight, D::DownLeft, D::DownRight, D::Up, D::Up}));
}

TEST(Stacks, UnitsCombineIntoTheFirstAndComeOffOneAtATime) {
    auto battle = BattleBuilder{}
                      .unit(here, infantry().name("A").fullStrength(4).status(Status::Disrupted).facing(D::Down))
                      .unit(here, infantry().name("B").fullStrength(3).fatigue(80))
                      .unit(here, infantry().name("C").fullStrength(2).status(Status::Broken).movementUsed(5))
                      .unit(here, infantry().name("D"))
                      .build();
    battle.combineOrSplitUnits(here, {1, 2, 3});
    EXPECT_EQ(battle.namesAt(here), "A D");
    // Strength adds up to 4 + 3 + 2 = 9, while fatigue 80, movement 5 and the broken state are the
    // worst of the three. The ids of the attached units, 3 and 4, come last and are closed by -1.
    EXPECT_EQ(textOf(battle.unitAt(here)), "2 8 8 9 80 5 18874368 3 4 -1");

    // A single position splits instead of combining: the last unit attached, C, comes off just
    // below A. It takes 2 men and leaves 7, and keeps the fatigue, movement and broken state of
    // the whole.
    battle.combineOrSplitUnits(here, {1});
    EXPECT_EQ(battle.namesAt(here), "A C D");
    EXPECT_EQ(battle.unitAt(here, 1).strength, 7);
    EXPECT_EQ(textOf(battle.unitAt(here, 2)), "4 1 1 2 80 5 2097152");

    battle.unitAt(here).strength = 1;
    battle.combineOrSplitUnits(here, {1});
    EXPECT_EQ(battle.namesAt(here), "A C D") << "one man cannot be shared";
    EXPECT_EQ(battle.unitAt(here).status, Status::Broken);
    // B is dropped, not returned to the stack, so nothing is left to split off.
    EXPECT_TRUE(battle.unitAt(here).attached.empty());
}

TEST(Stacks, ASplitLeavesNoMoreThanTheRestCanHold) {
    auto battle =
        BattleBuilder{}.unit(here, infantry().fullStrength(10)).unit(here, infantry().fullStrength(90)).build();
    battle.combineOrSplitUnits(here, {1, 2});
    battle.combineOrSplitUnits(here, {1});
    // The first unit can hold 10 at most, so the other takes 90; an even share of 50 would be too
    // many.
    EXPECT_EQ(battle.unitAt(here, 1).strength, 10);
    EXPECT_EQ(battle.unitAt(here, 2).strength, 90);
}

TEST(Stacks, LeavingScoresOnlyAtAnExitOfTheOwnSide) {
    for (Side owner : bothSides) {
        auto battle = BattleBuilder{}
                          .objective(here, -10, owner)
                          .unit(here, armor().strength(2))
                          .unit(here, armor().strength(1))
                          .build();
        battle.combineOrSplitUnits(here, {1, 2});
        battle.exitUnitsFromMap(here, {1});
        // Three vehicles at 16 points, times ten, take 480 off the value, from -10 to -490. At an
        // exit of side 1 nothing is scored.
        EXPECT_EQ(battle.objectives[here].value, owner == 0 ? -10 - 3 * 16 * 10 : -10);
        // The combined unit is listed as its two parts.
        EXPECT_EQ(battle.exitedUnits.count(), 2);
        EXPECT_FALSE(battle.isOccupied(here));
    }
}

TEST(Stacks, LossesAreTalliedForTheHoldingSideAndTurretsByTheShip) {
    using enum StrengthCategory;
    auto battle = BattleBuilder{}.unit(here, destroyer()).unit(below, armor().status(Status::Captured)).build();
    // Three losses leave the ship in action and no turret counted; the fourth destroys it and
    // counts one.
    EXPECT_FALSE(battle.applyStepLosses(battle.unitAt(here), 3));
    EXPECT_EQ(battle.lossTallies.losses[Turrets][0], 0);
    EXPECT_TRUE(battle.applyStepLosses(battle.unitAt(here), 1));
    EXPECT_EQ(battle.lossTallies.losses[Turrets][0], 1);

    battle.eliminateUnit(here, battle.unitAt(here));
    battle.destroyStack(below);
    EXPECT_TRUE(battle.occupiedHexes().empty());
    EXPECT_EQ(battle.eliminatedUnits.count(), 1);
    // The captured armor counts against side 1, which holds it: 30 vehicles at 16 points are 480,
    // shown in the table as a tenth. It is not added to the eliminated units.
    EXPECT_EQ(battle.lossTallies.lossPoints[Vehicles][1], 30 * 16);
    EXPECT_EQ(battle.lossPointTables().lossPoints[Vehicles][1], 48);
}

TEST(OccupiedHexes, MatchASweepWhileStacksChangeInEveryWay) {
    auto battle = BattleBuilder(10, 70).offMapUnit(infantry().name("A")).build();
    const HexUnit unit(battle.oobUnit("A"));
    const auto anyHex = [] { return HexCoord{randomInt(10) - 1, randomInt(70) - 1}; };
    UnitStack saved;

    for (int round = 0; round < 200; ++round) {
        battle.stacks[anyHex()].push(unit);
        // The corners may lie off the map or in reverse order, so the sweep below runs over the
        // clipped area.
        const HexRect area = HexRect::spanning({randomInt(6) - 3, randomInt(40) - 3}, {randomInt(12), randomInt(90)});
        auto indexed = battle.occupiedHexes(area).begin();
        for (HexCoord hex : area.clippedTo(battle.map.size())) {
            UnitStack& stack = battle.stacks[hex];
            if (stack.empty()) continue;
            ASSERT_EQ(*indexed, hex);
            // The changes strike the hex under the iterator as well as hexes ahead of or behind
            // it. `anyHex` may return the current hex, so a stack can also be moved or copied onto
            // itself.
            switch (randomInt(8)) {
                case 1: stack.moveToBottomOf(battle.stacks[anyHex()], stack.top()); break;
                case 2: stack.erase(stack.begin()); break;
                case 3: stack.swap(saved); break;
                case 4: stack.removeIf([](const HexUnit&) { return true; }); break;
                case 5:
                case 6: battle.stacks[anyHex()] = stack; break;
                default: break;
            }
            ++indexed;
        }
        // The index must run out together with the sweep, or it holds a hex too many.
        ASSERT_TRUE(indexed == battle.occupiedHexes(area).end());
    }
}

}  // namespace
}  // namespace dunmarch

/*
 * Tests how the computer player picks a fire, an air mission or an assault and then carries it
 * out. Each choose call stores its choice in the battle and returns a description, and the
 * matching perform call acts on that stored choice after checking that it still holds. Several
 * tests therefore change the battle between the two calls and expect a cancellation. Scripted
 * draws replace chance where an outcome depends on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/game_state.h"
#include "support/battle_builder.h"

namespace dunmarch {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr HexCoord own{4, 4};
// Straight above the own hex, so a unit that turns to it must end up facing Up.
constexpr HexCoord nextDoor{4, 3};
constexpr HexCoord twoAway{4, 6};

// One own unit against one enemy that side 0 has spotted. The enemy is put on side 1 here, so
// callers pass a spec without a side.
BattleBuilder facing(UnitSpec ownUnit, HexCoord enemyHex, UnitSpec enemy = infantry()) {
    BattleBuilder builder;
    builder.unit(own, std::move(ownUnit)).unit(enemyHex, enemy.side(1)).spotted(enemyHex, 0);
    return builder;
}

TEST(AiFire, TheModeDecidesWhoFires) {
    const struct {
        const char* what;
        UnitSpec unit;
        // Indexed by the integer value of the fire mode.
        std::array<bool, 3> fires;
    } cases[] = {
        {"guns", artillery(), {true, true, true}},
        {"guns that have fired", artillery().status(Status::HasFired), {false, true, true}},
        {"tanks", armor(), {false, true, true}},
        {"tanks that have moved", armor().movementUsed(1), {false, false, true}},
    };
    for (const auto& [what, unit, fires] : cases) {
        for (AiFireMode mode : enumValues<AiFireMode, 3>()) {
            // A new battle for each mode, because choosing a fire can already turn the firer.
            auto battle = facing(unit, twoAway).build<GameState>();
            EXPECT_EQ(battle.chooseFire(mode).has_value(), fires[toInt(mode)]) << what << ", mode " << toInt(mode);
        }
    }
}

// The tanks start with their back to the nearer enemy, one hex up, while another stands two hexes
// down in front of them. Distance decides, not facing.
TEST(AiFire, AUnitTurnsToTheNearestEnemyAndFiresUntilItsMovementIsSpent) {
    auto battle = facing(armor().name("Tanks").facing(HexDirection::Down), nextDoor)
                      .unit(twoAway, infantry().side(1))
                      .spotted(twoAway, 0)
                      .build<GameState>();
    const ScriptedDraws draws{0.5};

    const auto choice = battle.chooseFire(AiFireMode::AnyUnit);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->text, "Firing unit at (4, 4)\n    " + battle.unitTextPair(battle.unitAt(own), own) +
                                "\nTarget unit at (4, 3)\n");
    // The turn happens while choosing, before any shot is performed.
    EXPECT_EQ(battle.unitAt(own).facing, HexDirection::Up);

    int shots = 0;
    // The choice made above serves the first shot, and each later shot needs a new one. The cap of
    // ten turns an endless series into a failed count instead of a hang.
    do battle.performFire();
    while (++shots < 10 && battle.chooseFire(AiFireMode::AnyUnit));
    EXPECT_EQ(shots, 3);
    EXPECT_LT(battle.unitAt(nextDoor).strength, 500);
}

TEST(AiFire, AFireIsCancelledWhenItsFirerHasLeft) {
    auto battle = facing(armor(), twoAway).build<GameState>();
    ASSERT_TRUE(battle.chooseFire(AiFireMode::AnyUnit));
    // Stack positions count from 1, so this picks the unit that was chosen to fire.
    StackPositions firer{1};
    ASSERT_TRUE(battle.moveUnits(own, nextDoor, firer));

    EXPECT_EQ(battle.performFire().report, "Fire cancelled");
}

TEST(AiFire, AHiddenFirerIsNotGivenAway) {
    auto battle = facing(artillery(), twoAway).build<GameState>();
    battle.setFogOfWar(0, true);
    // Under fog for side 0 the text leaves out the firer's hex, which would otherwise follow on
    // the same line.
    EXPECT_THAT(battle.chooseFire(AiFireMode::AnyUnit).value().text, StartsWith("Firing unit\n"));
}

TEST(AiFire, ArtilleryLeavesBrokenUnitsAloneAndNeedsTheRuleForCounterbattery) {
    // The guns could reach this target, as the first test shows for a healthy unit at the same
    // hex. The broken status alone holds them back.
    auto broken = facing(artillery(), twoAway, infantry().status(Status::Broken)).build<GameState>();
    EXPECT_FALSE(broken.chooseFire(AiFireMode::AnyUnit));

    // These guns belong to no division, whose order they could support.
    auto battle = BattleBuilder{}
                      .organization("Guns", Echelon::Regiment, 0)
                      .unit(own, artillery().in("Guns"))
                      .unit({10, 4}, artillery().side(1))
                      .hexFlags({10, 4}, HexFlag::ReconSpotted)
                      .build<GameState>();
    EXPECT_FALSE(battle.chooseFire(AiFireMode::AnyUnit));
    // Enemy guns spotted by reconnaissance become a target as soon as the rule is on; nothing else
    // changes between the two expectations.
    battle.setGameFlags(Rule::CounterbatteryFire);
    EXPECT_TRUE(battle.chooseFire(AiFireMode::AnyUnit));
}

TEST(AiFire, ChemicalsAreSavedForTheLastTurnsAndNotFiredWhileHeldBack) {
    const struct {
        int ammunition;
        int turn;
        // With ten turns in all, turn 8 is the first of these to allow chemicals and turn 7 is too
        // early. A negative ammunition count means they are held back, even in the last turn.
        bool isFired;
    } cases[] = {{4, 8, true}, {4, 7, false}, {-1, 10, false}};
    for (const auto& [ammunition, turn, isFired] : cases) {
        auto battle = facing(artillery().with(Capability::Chemical), twoAway).turn(turn, 10).build<GameState>();
        battle.chemicalAmmo[0] = ammunition;
        const ScriptedDraws draws{0.4};
        // Guns fire in all three cases, so the flag checked below tells which shell was used and
        // not whether a shot was fired.
        ASSERT_TRUE(battle.chooseFire(AiFireMode::AnyUnit));
        battle.performFire();
        EXPECT_EQ(battle.testHexFlag(twoAway, HexFlag::Chemicals), isFired) << ammunition << " in turn " << turn;
    }
}

TEST(AiAirMissions, ALoneAircraftFliesHalfTheTime) {
    auto battle = facing(infantry(), twoAway).airUnit(bomber().side(1)).airUnit(bomber()).build<GameState>();
    // The first draw falls just below one half and gives no mission; the second reaches it and
    // gives one.
    const ScriptedDraws draws{0.49, 0.5};
    EXPECT_FALSE(battle.chooseAirMission());

    const auto mission = battle.chooseAirMission();
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->text, "Air mission at (4, 6)");
    // Air units are counted from 1 across both sides, so the own bomber comes second after the
    // enemy's.
    EXPECT_EQ(mission->airUnitIndex, 2);
    battle.performAirMission();
    EXPECT_LT(battle.unitAt(twoAway).strength, 500);
}

TEST(AiAirMissions, ReconFliesOverTheEnemysObjectives) {
    auto battle = facing(infantry(), twoAway)
                      .airUnit(bomber().type(UnitType::ReconAircraft))
                      .objective({1, 1}, 10, 0)
                      .objective({9, 9}, 10, 1)
                      .build<GameState>();
    const ScriptedDraws draws{0.9};
    // The objective at (1, 1) belongs to side 0 and is passed over.
    EXPECT_EQ(battle.chooseAirMission().value().targetHex, (HexCoord{9, 9}));

    // The aircraft is lost between choice and flight, so the stored mission must be dropped.
    battle.airUnits.front().strength = 0;
    EXPECT_EQ(battle.performAirMission().report, "Air recon mission cancelled");
}

TEST(AiAssaults, OnlyGoodOddsFromPoorerGroundAreTaken) {
    // The attacker keeps the default strength of 500, so 100 defenders give five to one and 500
    // give even odds.
    const auto against = [](int defenders) { return facing(infantry(), nextDoor, infantry().strength(defenders)); };
    // Odds and ground are varied in turn. Poor ground under the attacker makes even odds
    // acceptable, while a trench or an own objective is not given up even at five to one, unless
    // the target is itself an objective. The last two rows set losses to zero, which must not pass
    // for good odds.
    const struct {
        const char* what;
        BattleBuilder builder;
        bool isAssaulted;
    } cases[] = {
        {"five to one", against(100), true},
        {"even", against(500), false},
        {"even, off a beach", against(500).terrain(own, Terrain::Beach), true},
        {"out of a trench", against(100).hexFlags(own, HexFlag::Trench), false},
        {"off an objective", against(100).objective(own, 10, 0), false},
        {"to an objective", against(100).hexFlags(own, HexFlag::Trench).objective(nextDoor, 10, 1), true},
        {"no attackers, no losses to fear", facing(infantry(), twoAway).parameters([](ParameterData& parameters) {
             parameters.attackerLossLow = parameters.attackerLossHigh = 0;
         }),
         false},
        {"no losses to inflict", against(100).parameters([](ParameterData& parameters) {
             parameters.defenderLossLow = parameters.defenderLossHigh = 0;
         }),
         false},
    };
    for (const auto& [what, builder, isAssaulted] : cases) {
        auto battle = builder.build<GameState>();
        // The same draw for each row, so differences come from odds and ground alone.
        const ScriptedDraws alwaysDown{0.55};
        EXPECT_EQ(battle.chooseAssault().has_value(), isAssaulted) << what;
    }
}

TEST(AiAssaults, AnAssaultIsCancelledWhenItsOddsHaveDropped) {
    auto battle = facing(infantry().name("Rifles"), nextDoor, infantry().strength(100)).build<GameState>();
    const ScriptedDraws alwaysDown{0.55};
    EXPECT_THAT(battle.chooseAssault().value().text, AllOf(StartsWith("Assault at (4, 3)\n    "), HasSubstr("Rifles")));

    // The odds fall from 500 against 100 to 50 against 100, and performAssault weighs them again
    // before attacking.
    battle.unitAt(own).strength = 50;
    EXPECT_EQ(battle.performAssault().report, "Assault cancelled");
    // Cancelling must also leave no unit marked as assaulting.
    EXPECT_FALSE(battle.isAnyUnitAssaulting(own));
}

}  // namespace
}  // namespace dunmarch

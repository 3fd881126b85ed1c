/*
 * Checks the attacks that go beyond ordinary fire: minefields, chemical and mine shells, air
 * missions, interdiction and deception. Small helpers return a BattleBuilder that a test can still
 * extend, and start turns it into a battle, so cases do not share losses. Stack positions count
 * from 1 and shift when a unit is destroyed, which is why several tests look at who stands where
 * after the losses. Fixed loss parameters and scripted draws make the results exact numbers.
 */
#include "firing_range.h"

namespace dunmarch::firing_range {
namespace {

BattleBuilder entering(HexFlags flags, UnitSpec spec = infantry()) {
    return BattleBuilder{}.parameters(fixedLosses).hexFlags(home, flags).unit(home, std::move(spec));
}

// The second enemy on the front hex lets a test tell a strike on one unit from a strike on the
// whole stack.
BattleBuilder airRaid(UnitSpec aircraft = bomber()) {
    return duel(infantry()).unit(front, enemy()).airUnit(std::move(aircraft));
}

// Losses are out of 500 men. Where two densities are set, the lighter one counts, so Mines1 with
// Mines3 costs 20 and not 60. One mine clearing unit protects the whole stack, even a travelling
// unit, but it gives no protection from chemicals: the last case still loses 20.
TEST(Minefields, HurtByDensityAndChemicalsByQuality) {
    const UnitSpec sappers = infantry().with(Capability::MineClearing);
    const std::pair<BattleBuilder, int> cases[] = {
        {entering(HexFlag::Mines1), 20},
        {entering(HexFlag::Mines2), 40},
        {entering(HexFlag::Mines3), 60},
        {entering(HexFlag::Mines1 | HexFlag::Mines3), 20},
        {entering(HexFlag::Mines3, sappers), 0},
        {entering(HexFlag::Mines3, infantry().status(Status::TravelMode)).unit(home, sappers), 0},
        {entering(HexFlag::Chemicals, infantry().quality(Quality::A)), 10},
        {entering(HexFlag::Chemicals, infantry().quality(Quality::E)), 30},
        {entering(HexFlag::Chemicals | HexFlag::Mines3, sappers), 20},
    };
    ScriptedDraws draws{0.5};
    for (const auto& [builder, loss] : cases) {
        auto battle = start(builder);
        StackPositions positions{1};
        battle.mineAttackReport(home, positions);
        EXPECT_EQ(500 - battle.unitAt(home).strength, loss);
    }
    EXPECT_TRUE(start(entering(HexFlag::Mines1)).triggersMineAttack(home, first));
    EXPECT_FALSE(start(entering(HexFlag::Mines1, sappers)).triggersMineAttack(home, first));
    EXPECT_FALSE(start(entering(HexFlag::Obstacles)).triggersMineAttack(home, first));
}

// The five men at position 1 are wiped out, so the Bystander moves from 2 to 1 and the Survivor
// from 3 to 2. The selection {1, 3} must become {2}; a stale 3 would point past the end of the
// stack. The Bystander was not selected and keeps all 500 men.
TEST(Minefields, TheSelectionFollowsTheSurvivors) {
    auto battle = start(entering(HexFlag::Mines3 | HexFlag::Chemicals, infantry().strength(5))
                            .unit(home, infantry().name("Bystander"))
                            .unit(home, infantry().name("Survivor")));
    ScriptedDraws draws{0.5};
    StackPositions positions{1, 3};
    battle.mineAttackReport(home, positions);
    EXPECT_EQ(battle.namesAt(home), "Bystander Survivor");
    EXPECT_EQ(positions, StackPositions{2});
    EXPECT_EQ(battle.unitAt(home).strength, 500);
}

TEST(SpecialMunitions, ChemicalsHitEveryUnitFreeTheEnemysStockAndRunOut) {
    auto battle = start(duel(artillery().with(Capability::Chemical), infantry().strength(3))
                            .unit(front, enemy())
                            .parameters([](ParameterData& data) { data.fireLossLow = data.fireLossHigh = 1000; }));
    // A negative stock is locked until the other side uses chemicals. The first shot spends side
    // 0's single round and turns side 1's -2 into 2. The second shot then finds no stock, and
    // leaves no chemicals on the hex.
    battle.chemicalAmmo = {1, -2};
    ScriptedDraws draws{0.5};
    EXPECT_TRUE(says(battle.resolveFire(home, front, first, 0, Munition::Chemicals), "Chemicals fired into"));
    EXPECT_EQ(battle.stackSize(front), 1);
    EXPECT_EQ(battle.unitAt(front).strength, 300);
    EXPECT_TRUE(battle.testHexFlag(front, HexFlag::Chemicals));

    EXPECT_EQ(battle.resolveFire(home, rear, first, 0, Munition::Chemicals), "      Fire had no effect\n");
    EXPECT_FALSE(battle.testHexFlag(rear, HexFlag::Chemicals));
    EXPECT_EQ(battle.chemicalAmmo, (PerSide<int>{0, 2}));
}

// The shot destroys the three men at position 1, so the Firer slides from 2 to 1 and the Bystander
// from 3 to 2. Marking the original positions afterwards would wrongly give HasFired to the
// Bystander.
TEST(SpecialMunitions, ChemicalsOnTheFirersOwnHexMarkOnlyTheFirersThatAreLeft) {
    auto battle = start(entering({}, infantry().strength(3).with(Capability::Chemical))
                            .unit(home, infantry().name("Firer"))
                            .unit(home, infantry().name("Bystander"))
                            .parameters([](ParameterData& data) { data.fireLossLow = data.fireLossHigh = 1000; }));
    battle.chemicalAmmo[0] = 1;
    ScriptedDraws draws{0.5};
    battle.resolveFire(home, home, both, 0, Munition::Chemicals);
    ASSERT_EQ(battle.namesAt(home), "Firer Bystander");
    EXPECT_TRUE(battle.unitAt(home, 1).has(Status::HasFired));
    EXPECT_FALSE(battle.unitAt(home, 2).has(Status::HasFired));
}

TEST(SpecialMunitions, ArtilleryMinesReplaceObstaclesButNotDenserMines) {
    auto battle = start(duel(artillery()).hexFlags(front, HexFlag::Obstacles).hexFlags(rear, HexFlag::Mines2));
    battle.artilleryMineAmmo[0] = 2;
    // The order of the hexes matters. The shot at rear changes nothing, since Mines2 is already
    // denser, but it still costs a round, so the stock goes from 2 to 0 and nothing is left for
    // flank.
    for (HexCoord hex : {front, rear, flank}) battle.resolveFire(home, hex, first, 0, Munition::Mines);
    EXPECT_EQ(battle.hexFlags[front], HexFlag::Mines1 | HexFlag::Breached);
    EXPECT_EQ(battle.hexFlags[rear], HexFlags{HexFlag::Mines2});
    EXPECT_EQ(battle.hexFlags[flank], HexFlags{});
    EXPECT_EQ(battle.artilleryMineAmmo[0], 0);
}

TEST(AirMissions, NeedWeatherAircraftAndASpottedEnemy) {
    EXPECT_EQ(start(airRaid()).airMissionCommand(), "");
    EXPECT_EQ(start(airRaid().visibility(1)).airMissionCommand(), "Weather prevents air support");
    EXPECT_EQ(start(airRaid().rules(Rule::ManualDefensiveFire)).airMissionCommand(),
              "Can only call air strike in Offensive Fire Phase");
    EXPECT_EQ(start(airRaid(bomber().status(Status::MissionFlown))).airMissionCommand(),
              "No air units are currently available");

    const auto strike = [](const BattleBuilder& builder, HexCoord hex) {
        return start(builder).airStrikeCommand(1, hex);
    };
    EXPECT_EQ(strike(airRaid().date({1973, 10, 7, 0}), front), "Air unit cannot fly under given day/night conditions");
    EXPECT_EQ(strike(airRaid(), atRange(8)), "Cannot call air strike on unspotted unit");
    // Firing by the map lifts the need for a spotted target, but a hex with own units stays
    // forbidden.
    EXPECT_EQ(strike(airRaid().rules(Rule::FireByTheMap), atRange(8)), "");
    EXPECT_EQ(strike(airRaid().rules(Rule::FireByTheMap), home), "Cannot call air strike on own units");
}

TEST(AirMissions, AStrikeCountsItsAircraftTowardTheHexLimit) {
    auto battle = start(airRaid().hexFlags(front, HexFlag::ReconSpotted));
    // The limit equals the twelve aircraft of one bomber unit. The first strike just fits, and any
    // further one on this hex would exceed it.
    battle.parameters.airStrikeHexLimit = 12;
    ScriptedDraws draws{0.5};
    HexCoord target = front;
    EXPECT_EQ(battle.airStrikeCommand(1, target), "");
    EXPECT_TRUE(says(battle.airStrike(1, front, 2),
                     "Loss of 30 men to target unit\n      Modifier = 0%\n!      Fire =  300\n"));
    EXPECT_EQ(battle.unitAt(front, 1).strength, 500);
    EXPECT_EQ(battle.airStrikeCommand(1, target), "Air strike limit has been exceeded in given hex");
    EXPECT_EQ(battle.airStrike(1, rear, 1), "Air strike target hex is empty or unknown");
}

// Position 1 is named as the target, yet the unit at position 2 must lose men too, which is why no
// choice of target is asked for.
TEST(AirMissions, HeavyBombersAndTheAlternativeRuleHitTheWholeStack) {
    ScriptedDraws draws{0.5};
    for (const auto& builder :
         {airRaid(bomber().type(UnitType::HeavyBomber)), airRaid().rules(Rule::AlternativeAirStrike)}) {
        auto battle = start(builder);
        EXPECT_FALSE(battle.needsAirTargetChoice(*battle.airUnits.begin(), front));
        battle.airStrike(1, front, 1);
        EXPECT_LT(battle.unitAt(front, 2).strength, 500);
    }
}

TEST(AirMissions, HeavyBombersDrift) {
    auto battle = start(airRaid(bomber().type(UnitType::HeavyBomber)));
    ScriptedDraws draws{0.4, 0.5};
    HexCoord target = atRange(8);
    // The call changes the target it is given: with these draws the bombers end up one hex away
    // from the hex they aimed at.
    EXPECT_TRUE(battle.canAirStrike(1, target));
    EXPECT_EQ(hexDistance(target, atRange(8)), 1);
}

TEST(AirMissions, ReconNeverLessensWhatIsKnown) {
    // Twelve aircraft right overhead see with a chance of 0.8, and identify with half that.
    const std::tuple<double, SpotState, SpotState> cases[] = {
        {0.39, SpotState::Unidentified, SpotState::Identified},
        {0.79, SpotState::NotSeen, SpotState::Unidentified},
        {0.79, SpotState::Identified, SpotState::Identified},
        {0.81, SpotState::NotSeen, SpotState::NotSeen},
    };
    // A draw of 0.39 is below 0.4 and identifies, 0.79 is below 0.8 and just sees, and 0.81 finds
    // nothing. The hex is listed as seen only when the recorded state changed.
    for (const auto& [draw, before, after] : cases) {
        auto battle = start(airRaid().spotted(front, 0, before));
        ScriptedDraws draws{draw};
        PairList seen;
        battle.airRecon(1, front, seen);
        EXPECT_EQ(battle.spotted[0][front], after);
        EXPECT_EQ(seen.empty(), before == after);
    }
}

// Fighters are tried first at 20 percent, then missiles at 50. A draw of 0.3 misses the fighters
// and meets the missiles. The chances are not added up, since 0.6 would then fall under 70 percent
// and not get through.
TEST(AirMissions, FightersComeFirstAndMissilesReachOnlyFromTheirSites) {
    auto battle = start(airRaid());
    battle.parameters.airInterception[1] = 20;
    battle.parameters.samIntercept[1] = 50;
    const auto meets = [&](double draw, HexCoord hex) {
        ScriptedDraws draws{draw};
        return battle.interception(hex, false);
    };
    EXPECT_EQ(meets(0.1, front), Interceptor::Fighters);
    EXPECT_EQ(meets(0.3, front), Interceptor::Sams);
    EXPECT_EQ(meets(0.6, front), std::nullopt);

    // Once a missile site is on the grid, its value limits the reach: a site at rear with value 1
    // covers front but not home, where the same draw of 0.3 now meets nothing.
    battle.airDefenceGrid[rear] = {.side = 1, .value = 1};
    EXPECT_EQ(meets(0.3, front), Interceptor::Sams);
    EXPECT_EQ(meets(0.3, home), std::nullopt);
}

TEST(Interdiction, FindsColumnsByDayAndLessOftenInPoorVisibility) {
    const auto column = [](UnitSpec aircraft = bomber()) {
        return entering({}, infantry().strength(800).status(Status::TravelMode))
            .airUnit(enemy(std::move(aircraft)))
            .parameters([](ParameterData& data) { data.airInterdiction[1] = 100; });
    };
    // The draw of 0.4 finds the column in clear daylight, so the first refusal shows that the low
    // visibility rule brings the chance down to 40 percent or less. Night and heavy bombers rule
    // out interdiction.
    ScriptedDraws draws{0.4};
    EXPECT_FALSE(start(column().rules(Rule::LowVisibilityAirEffects)).interdiction(home));
    EXPECT_FALSE(start(column().date({1973, 10, 7, 0})).interdiction(home));
    EXPECT_FALSE(start(column(bomber().type(UnitType::HeavyBomber))).interdiction(home));

    auto battle = start(column());
    battle.parameters.interdictionEffect = 50;
    EXPECT_TRUE(battle.interdiction(home));
    EXPECT_TRUE(says(battle.interdictionReport(home), "Loss of 30 men"));
    EXPECT_FALSE(battle.interdictionHit);
}

TEST(Deception, StopsOnlyUnitsInTravelMode) {
    auto battle = start(
        entering({}, infantry().status(Status::TravelMode)).unit(home, infantry()).offMapUnit(enemy().name("Raiders")));
    // The deception stack holds a unit from the order of battle, so the Raiders must be added off
    // the map before they can be looked up here.
    battle.deceptionStacks[front].append(HexUnit(battle.oobUnit("Raiders")));
    battle.parameters.deceptionRange[1] = 2;
    battle.parameters.deceptionEffect[1] = 100;
    EXPECT_FALSE(battle.deception(flank, first));
    // Position 2 is not in travel mode and cannot be stopped alone. Selecting both units triggers
    // the effect, but the report then disrupts just the travelling one and uses up its movement.
    EXPECT_FALSE(battle.deception(home, StackPositions{2}));
    EXPECT_TRUE(battle.deception(home, both));

    EXPECT_EQ(battle.deceptionReport(home, both), "*** Movement disrupted by Deception Unit ***");
    EXPECT_TRUE(battle.unitAt(home).has(Status::Disrupted));
    EXPECT_EQ(battle.unitAt(home).movementUsed, battle.movementAllowance(battle.unitAt(home)));
    EXPECT_FALSE(battle.unitAt(home, 2).has(Status::Disrupted));
}

}  // namespace
}  // namespace dunmarch::firing_range

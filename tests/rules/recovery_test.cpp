/*
 * Checks what units regain between turns: fatigue, losses, transport, destroyed headquarters and
 * air strength. TurnSteps lets each step of the turn change be called alone, on a battle built for
 * the case. Scripted draws turn the random amounts into exact numbers. Where a step returns a
 * report, the text is compared too, as it shows which units were passed over.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "turn_steps.h"

namespace dunmarch {
namespace {

constexpr HexCoord camp{4, 4};

TEST(Recovery, FatigueFallsAtRestAndRisesWithNightWork) {
    // Builds a new battle for each case and returns the fatigue after one recovery with a draw of
    // 0.5.
    const auto fatigueAfter = [](BattleBuilder builder, UnitSpec unit) {
        auto battle = builder.unit(camp, std::move(unit)).build<TurnSteps>();
        ScriptedDraws draws{0.5};
        battle.recoverUnits(battle.changed);
        return battle.unitAt(camp).fatigue;
    };
    const auto night = [] { return BattleBuilder{}.date(midnight); };
    const auto resting = infantry().fatigue(90);
    const auto busy = infantry().fatigue(90).status(Status::Active);

    // The same draw takes off 11 by day and 21 at night. With the higher recovery rule it is 61
    // from 90, but only 41 from 150. Chemicals stop all recovery.
    EXPECT_EQ(fatigueAfter(BattleBuilder{}, resting), 79);
    EXPECT_EQ(fatigueAfter(night(), resting), 69);
    EXPECT_EQ(fatigueAfter(night().rules(Rule::HigherFatigueRecovery), resting), 29);
    EXPECT_EQ(fatigueAfter(night().rules(Rule::HigherFatigueRecovery), infantry().fatigue(150)), 109);
    EXPECT_EQ(fatigueAfter(night().hexFlags(camp, HexFlag::Chemicals), resting), 90);
    // An active unit does not rest. It gains 11 only when the rule and the night come together.
    EXPECT_EQ(fatigueAfter(night(), busy), 90);
    EXPECT_EQ(fatigueAfter(night().rules(Rule::NightFatigue), busy), 101);
    EXPECT_EQ(fatigueAfter(BattleBuilder{}.rules(Rule::NightFatigue), busy), 90);
}

TEST(Recovery, RestedUnitsWinLossesBack) {
    auto battle = BattleBuilder{}
                      .parameters([](ParameterData& data) { data.unitRecovery[0] = 10; })
                      .unit(camp, infantry().name("Rifles").strength(401).quality(Quality::A).fatigue(5))
                      .unit(camp, infantry().strength(401).status(Status::UnderFire))
                      .unit(camp, supplyUnit().strength(1))
                      .build<TurnSteps>();
    ScriptedDraws draws{0.5};
    // Only the first unit wins losses back, 20 of them. Being under fire keeps the second from it,
    // and the supply unit is left out.
    EXPECT_EQ(battle.recoverUnits(battle.changed),
              "1 unit recovered fatigue\n1 unit recovered losses\n    Rifles at (4, 4)\n");
    EXPECT_EQ(battle.unitAt(camp).strength, 421);
    // Fatigue stops at 0, though the draw would take off more than the 5 there are.
    EXPECT_EQ(battle.unitAt(camp).fatigue, 0);
    EXPECT_FALSE(battle.unitAt(camp, 2).has(Status::UnderFire));
}

TEST(Recovery, EliminatedHqsReturnToTheirOwnSideWithSomeStrength) {
    constexpr HexCoord enemyCamp{1, 1};
    auto battle = BattleBuilder{}
                      .unit(enemyCamp, supplyUnit().status(Status::Captured))
                      .offMapUnit(headquarters().name("Staff").fullStrength(1))
                      .offMapUnit(infantry().name("Rifles"))
                      .offMapUnit(headquarters().name("Signals"))
                      .build<TurnSteps>();
    for (const char* name : {"Staff", "Rifles", "Signals"})
        battle.eliminatedUnits.append(HexUnit(battle.oobUnit(name)));
    ScriptedDraws draws{0.0};
    EventPositions restored;
    // The only unit on the map has been captured by the enemy, so there is no place of their own
    // to return to and both headquarters go on waiting.
    EXPECT_EQ(battle.restoreEliminatedHqs(battle.changed, restored), "");

    battle.createUnitAt(HexUnit(battle.oobUnit("Rifles")), camp);
    // Rifles at `camp` give them a place. The eliminated Rifles are not restored, as they are no
    // headquarters.
    EXPECT_EQ(battle.restoreEliminatedHqs(battle.changed, restored),
              "Restore Staff at (4, 4)\nRestore Signals at (4, 4)\n");
    EXPECT_EQ(restored, (EventPositions{1, 2}));
    // Each restored unit goes to the front, so Signals, the last, is position 1.
    EXPECT_EQ(battle.namesAt(camp), "Signals Staff Rifles");
    EXPECT_EQ(battle.unitAt(camp, 1).strength, 40);
    // Even at the lowest draw Staff, whose full strength is 1, comes back with 1 and not with
    // nothing.
    EXPECT_EQ(battle.unitAt(camp, 2).strength, 1);
    EXPECT_EQ(battle.unitAt(camp).status, Status::Disrupted | Status::Isolated);
}

TEST(Recovery, TransportIsRegainedAtTheUnitsOwnHq) {
    const auto walking = infantry().movementClass(UnitClass::Motorized).status(Status::OnFoot);
    auto battle = BattleBuilder{}
                      .organization("Others", Echelon::Division, 0)
                      .unit(camp, walking)
                      .unit(camp, headquarters())
                      .unit({6, 6}, walking)
                      .unit({6, 6}, headquarters().in("Others"))
                      .build<TurnSteps>();
    // Both walking units share their hex with a headquarters, but the one at {6, 6} belongs to
    // another organization and does not help.
    EXPECT_EQ(battle.regainTransport(battle.changed), "1 unit regained transportation\n");
    EXPECT_FALSE(battle.unitAt(camp).has(Status::OnFoot));
}

TEST(Recovery, AirUnitsRestATurnAndSingleUseOnesAreSpent) {
    constexpr StatusFlags justFlown = Status::MissionFlown | Status::Active;
    auto battle = BattleBuilder{}
                      .parameters([](ParameterData& data) {
                          data.unitRecovery = {50, 50};
                      })
                      .airUnit(bomber().side(1).strength(2))
                      .airUnit(bomber().status(justFlown).with(Capability::SingleUse))
                      .airUnit(bomber().status(justFlown).strength(2))
                      .build<TurnSteps>();
    ScriptedDraws draws{0.05};
    battle.airUnitUpkeep();
    // Upkeep takes two rounds to free a unit that has flown: the first removes Active, the second
    // MissionFlown.
    EXPECT_EQ(battle.airUnits.back().status, Status::MissionFlown);
    battle.airUnitUpkeep();
    EXPECT_EQ(battle.airUnits.back().status, StatusFlags{});
    // The unit for single use does not come back to readiness but ends up Fixed.
    EXPECT_EQ(battle.airUnits.atPosition(2)->status, Status::Fixed);

    EventPositions replenished;
    EXPECT_EQ(battle.recoverAirUnitLosses(replenished), "1 air unit recovered losses\n");
    // Positions count from 1. The first unit is as weak as the third, but belongs to side 1, whose
    // turn it is not.
    EXPECT_EQ(replenished, EventPositions{3});
    EXPECT_EQ(battle.airUnits.back().strength, 7);
}

TEST(Recovery, LowVisibilityGroundsAShareOfTheAirUnits) {
    const auto groundedOfFour = [](BattleBuilder builder) {
        for (int i = 0; i < 4; ++i) builder.airUnit(bomber());
        auto battle = builder.build<TurnSteps>();
        battle.airUnitUpkeep();
        // LowAmmo is the mark of a grounded unit. The comparison is exact, so a unit with a second
        // status would not be counted.
        return std::ranges::count(battle.airUnits, StatusFlags(Status::LowAmmo), &HexUnit::status);
    };
    EXPECT_EQ(groundedOfFour(BattleBuilder{}.visibility(2)), 0);
    EXPECT_EQ(groundedOfFour(BattleBuilder{}.visibility(2).rules(Rule::LowVisibilityAirEffects)), 3);
    EXPECT_EQ(groundedOfFour(BattleBuilder{}.visibility(6).rules(Rule::LowVisibilityAirEffects)), 0);
}

}  // namespace
}  // namespace dunmarch

/*
 * Runs the events that a scenario schedules: reinforcements, releases, withdrawals and strategy
 * choices, along with supply rules, attachments and landings. Scheduled events sit in lists of the
 * battle; a call handles those that are due, reports them as text and fills the position and hex
 * lists passed in. Positions count from one. Where an event has a percentage, it succeeds when the
 * scripted draw lies below it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "support/battle_builder.h"

namespace dunmarch {
namespace {

constexpr HexCoord camp{4, 4};
constexpr HexCoord outpost{7, 2};
constexpr GameDate today{1973, 10, 6, 12};
constexpr GameDate tomorrow{1973, 10, 7, 0};

ScheduledReinforcement arrivalOf(const OobUnit& unit, GameDate date, int percent = 100) {
    return {.group = {.units = {HexUnit(unit)}, .entryHex = camp}, .date = date, .percent = percent};
}

// `status` goes to the unit at `outpost` alone, so a test can tell the two units of the brigade
// apart.
BattleBuilder withBrigade(Status status) {
    return BattleBuilder{}
        .organization("Brigade", Echelon::Brigade, 0)
        .unit(camp, infantry().in("Brigade").status(Status::Fixed))
        .unit(outpost, infantry().in("Brigade").status(Status::Fixed | status));
}

TEST(ScenarioEvents, ReinforcementsRollOnlyWhenDueAndForTheirOwnSide) {
    auto battle = BattleBuilder{}.offMapUnit(armor().name("Ours")).offMapUnit(armor().name("Theirs").side(1)).build();
    const OobUnit& ours = battle.oobUnit("Ours");
    // The first entry is not due and the second belongs to side 1, so neither is rolled.
    battle.scheduledReinforcements = {arrivalOf(ours, tomorrow), arrivalOf(battle.oobUnit("Theirs"), today),
                                      arrivalOf(ours, today), arrivalOf(ours, today, 50), arrivalOf(ours, today)};
    EventPositions arrivals;
    ScriptedDraws draws{0.5};
    EXPECT_EQ(battle.arriveReinforcements(arrivals), "*** Reinforcements have arrived ***\n");
    // A position is the one held when the entry leaves the list. The third leaves first; the 50
    // percent entry fails on 0.5 and moves up to third, so the last one leaves from fourth place.
    EXPECT_EQ(arrivals, (EventPositions{3, 4}));
    // A certain arrival takes a draw too.
    EXPECT_EQ(draws.count(), 3);
    EXPECT_EQ(battle.placementList(0).count(), 2);
}

TEST(ScenarioEvents, AFormationIsReleasedByDateOrByContact) {
    for (bool byContact : {false, true}) {
        auto battle = withBrigade(Status::Fixed).spotted(camp, 1).build();
        // Contact does not wait for the date, so that event is set for tomorrow. Side 1 sees
        // `camp` alone, yet the unit at `outpost` is freed as well.
        battle.releaseEvents.append({byContact ? tomorrow : today, 100, &battle.oobEntry("Brigade"), byContact});
        EventPositions releases;
        PairList changed;
        EXPECT_EQ(
            byContact ? battle.releaseSpottedUnits(releases, changed) : battle.releaseScheduledUnits(releases, changed),
            "*** Units that have been released ***\n    Brigade\n");
        EXPECT_EQ(changed, (PairList{camp, outpost}));
        EXPECT_FALSE(battle.unitAt(outpost).has(Status::Fixed));
        EXPECT_TRUE(battle.releaseEvents.empty());
    }
}

TEST(ScenarioEvents, AWithdrawalIsAnnouncedAndLeavesIsolatedUnitsBehind) {
    auto battle = withBrigade(Status::Isolated).date({1973, 12, 31, 12}).build();
    const WithdrawalEvent& event = battle.withdrawalEvents.append({{1974, 1, 1, 0}, 50, &battle.oobEntry("Brigade")});
    EventPositions withdrawals;
    PairList changed;
    ScriptedDraws draws{0.5, 0.49};
    // The announcement takes no draw. On the date, 0.5 fails against 50 percent and leaves the
    // withdrawal pending; 0.49 succeeds on the next call.
    EXPECT_EQ(battle.withdrawUnits(withdrawals, changed), "*** Withdrawal in 12 hours for ***\n    Brigade\n");
    battle.clock.date = event.date;
    EXPECT_EQ(battle.withdrawUnits(withdrawals, changed), "*** Withdrawal is pending for ***\n    Brigade\n");
    EXPECT_EQ(battle.withdrawUnits(withdrawals, changed), "*** Units that have been withdrawn ***\n    Brigade\n");
    EXPECT_EQ(changed, PairList{camp});
    EXPECT_TRUE(battle.isOccupied(outpost));
    // The event outlasts its success because an isolated unit is still on the map, and its chance
    // has risen from 50 to 100.
    EXPECT_EQ(event.percent, 100);
}

TEST(ScenarioEvents, AChosenStrategyBringsWhatIsDueAtOnce) {
    auto battle = BattleBuilder{}.offMapUnit(armor().name("Tanks")).build();
    const OobUnit& tanks = battle.oobUnit("Tanks");
    battle.strategyDecisions.append(
        {"Plan", 0, today, {{"North", {arrivalOf(tanks, tomorrow), arrivalOf(tanks, today)}}}});
    const StrategyDecision* decision = battle.dueStrategyDecision();
    ASSERT_NE(decision, nullptr);

    EventPositions arrivals;
    battle.applyStrategy(*decision, &decision->strategies.front(), arrivals);
    // Both arrivals join the schedule, and the second, due today, comes in during the same call.
    // The first is left waiting.
    EXPECT_EQ(arrivals, EventPositions{2});
    EXPECT_EQ(battle.scheduledReinforcements.count(), 1);
    EXPECT_EQ(battle.dueStrategyDecision(), nullptr);

    // No unit of the battle has the id 999, so the whole strategy is refused.
    std::istringstream unknownUnit("North\n1\n1973 10 6 12 100 0 0 0 4 4 1\n    999 1 1 30 0 0 0\n");
    EXPECT_FALSE(Strategy{}.read(unknownUnit, battle.orderOfBattle));
}

// Without the rule the supply units go; with the rule but no such units, the rule goes. The result
// is true where units were removed.
TEST(ScenarioEvents, SupplyUnitsAndExplicitSupplyComeOnlyTogether) {
    auto withoutRule = BattleBuilder{}.unit(camp, supplyUnit()).build();
    EXPECT_TRUE(withoutRule.removeSupplyUnits());
    EXPECT_FALSE(withoutRule.isOccupied(camp));

    auto withoutUnits = BattleBuilder{}.rules(Rule::ExplicitSupply).build();
    EXPECT_FALSE(withoutUnits.removeSupplyUnits());
    EXPECT_FALSE(withoutUnits.hasRule(Rule::ExplicitSupply));
}

TEST(ScenarioEvents, AnAttachmentThatWouldBreakTheTreeIsRefused) {
    auto battle = BattleBuilder{}
                      .organization("I", Echelon::Corps, 0)
                      .organization("II", Echelon::Corps, 0)
                      .organization("Division", Echelon::Division, 0, "I")
                      .organization("Brigade", Echelon::Brigade, 0, "Division")
                      .offMapUnit(armor().name("Tanks").in("II"))
                      .build();
    const auto entry = [&](const char* name) { return &battle.oobEntry(name); };
    OobEntry* division = entry("Division");
    // A missing entry is refused, and so is a wrong present parent: the division belongs to I, not
    // II.
    EXPECT_FALSE(moveEntryToParent(nullptr, entry("I"), entry("II")));
    EXPECT_FALSE(moveEntryToParent(division, entry("II"), entry("I")));
    // A unit cannot hold a division, and a move under its own brigade or itself would close a loop
    // in the tree.
    for (const char* to : {"Tanks", "Brigade", "Division"})
        EXPECT_FALSE(moveEntryToParent(division, entry("I"), entry(to)));

    const CorpsAttachment attachment{division, entry("I"), entry("II")};
    EXPECT_TRUE(attachment.apply());
    EXPECT_EQ(division->parent, entry("II"));
    EXPECT_TRUE(attachment.revert());
    EXPECT_EQ(division->parent, entry("I"));
}

TEST(Arrivals, ALandingCostsMenByGroundAndDrift) {
    // Every group drifts one hex up, from `camp` to `landing`.
    constexpr HexCoord landing{4, 3};
    // Takes the builder by value, so `ontoEnemy` can serve twice. The result is 0 when nobody
    // stands in the hex where the group was put.
    const auto survivors = [&](BattleBuilder builder, PlacementFlags flags) {
        auto battle = builder.offMapUnit(infantry().name("Paras").fullStrength(1001)).build();
        ReinforcementGroup group = arrivalOf(battle.oobUnit("Paras"), today).group;
        group.driftCount = 1;
        group.placementFlags = flags;
        ScriptedDraws draws{0.0, 0.5};
        const Placement placed = battle.placeReinforcementGroup(group);
        EXPECT_TRUE(group.units.empty());
        if (!battle.isOccupied(placed.hex)) return 0;
        // This holds for the enemy-held landing hex too, so there the group must have ended up
        // elsewhere.
        EXPECT_EQ(battle.occupyingSide(placed.hex), 0);
        return battle.unitAt(placed.hex).strength;
    };
    const auto onto = [&](Terrain terrain) { return BattleBuilder{}.terrain(landing, terrain); };
    const auto ontoEnemy = BattleBuilder{}.unit(landing, armor().side(1));
    using enum PlacementFlag;
    // Forest costs 150 men by parachute and 350 by glider, marsh costs 50, about 15, 35 and 5
    // percent of 1001. Over water the group is lost.
    EXPECT_EQ(survivors(onto(Terrain::Forest), Para), 851);
    EXPECT_EQ(survivors(onto(Terrain::Forest), Glider), 651);
    EXPECT_EQ(survivors(onto(Terrain::Marsh), Heli), 951);
    EXPECT_EQ(survivors(onto(Terrain::Water), Para), 0);
    EXPECT_EQ(survivors(ontoEnemy, Para), 171);
    // Without a landing flag the enemy costs no men.
    EXPECT_EQ(survivors(ontoEnemy, {}), 1001);
}

}  // namespace
}  // namespace dunmarch

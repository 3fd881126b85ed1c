/*
 * Runs the supply and command step of a turn on small battles and compares the report it returns.
 * `resupplyAndCommand` settles headquarters first, because their state decides whether they can
 * help the units in their radius, and then deals with shortages, rallying and artillery. Scripted
 * draws decide the rolls in order, so a change in the number or order of rolls shifts the expected
 * results.
 */
#include <gtest/gtest.h>

#include "turn_steps.h"

namespace dunmarch {
namespace {

// No supply is traced in these tests, so every local supply roll fails, while an HQ's own roll passes.
constexpr HexCoord rear{2, 1};
// Four hexes from `rear`, so a radius or supply range of 4 just reaches it and 3 does not.
constexpr HexCoord front{2, 5};

// The draws are scripted only once the battle is built. The battle is discarded afterwards, so
// tests that look at its state have to build their own.
HeapString logisticsReport(const BattleBuilder& builder, std::initializer_list<double> numbers) {
    auto battle = builder.build<TurnSteps>();
    ScriptedDraws draws(numbers);
    return battle.resupplyAndCommand(battle.changed);
}

TEST(Logistics, CommandRadiusFollowsQualityAndState) {
    // Quality shifts the printed radius, A turning 5 into 7. Disruption cuts 5 to 2, Travel Mode
    // only to 3, and a broken headquarters commands nothing.
    const std::pair<UnitSpec, int> cases[] = {
        {hqWithRadius(2).quality(Quality::F), 0},        {hqWithRadius(5).quality(Quality::A), 7},
        {hqWithRadius(5).quality(Quality::X), 5},        {hqWithRadius(5).status(Status::Disrupted), 2},
        {hqWithRadius(5).status(Status::TravelMode), 3}, {hqWithRadius(5).status(Status::Broken), 0},
    };
    for (const auto& [spec, radius] : cases) {
        EXPECT_EQ(LogisticsLayer::commandRadius(BattleBuilder{}.unit(rear, spec).build().unitAt(rear)), radius);
    }
}

TEST(Logistics, HigherHqsAreSettledBeforeThoseThatDependOnThem) {
    // The brigade is placed before its corps, so placement order cannot be what settles the corps
    // first.
    auto battle = BattleBuilder{}
                      .organization("Corps", Echelon::Corps, 0)
                      .organization("Brigade", Echelon::Brigade, 0, "Corps")
                      .unit(rear, hqWithRadius(4).in("Brigade"))
                      .unit(front, hqWithRadius(4).in("Corps"))
                      .build<TurnSteps>();
    battle.supplyLevel[0] = 50;
    {
        // Against a supply level of 50, the corps passes with 0.4, the brigade fails with 0.6 and
        // is then saved by its corps with 0.49. The inner block ends this script before the next
        // one starts.
        ScriptedDraws corpsPassesAndHelps{0.4, 0.6, 0.49};
        EXPECT_EQ(battle.resupplyAndCommand(battle.changed), "");
    }
    // A corps that is out of command cannot help, so even a draw of 0.0 does not save the brigade.
    ScriptedDraws corpsFails{0.6, 0.6, 0.0};
    EXPECT_EQ(battle.resupplyAndCommand(battle.changed), "2 out of 2 HQs out of command\n");
    EXPECT_EQ(battle.changed, (PairList{front, rear}));
}

TEST(Logistics, OnlyUnitsThatFiredRunShortAndTheirHqMaySaveThem) {
    const auto with = [](UnitSpec unit) {
        return BattleBuilder{}.unit(rear, hqWithRadius(4)).unit(front, std::move(unit));
    };
    constexpr Status fired = Status::FiredThisTurn;

    EXPECT_EQ(logisticsReport(with(infantry()), {0.9}), "");
    // The headquarters saves the unit on a draw below 0.5, so 0.5 itself fails and 0.49 succeeds,
    // which also cures an existing shortage. Isolated units and guns get no such help even at 0.1,
    // but stockpiled guns stay available.
    EXPECT_EQ(logisticsReport(with(infantry().status(fired)), {0.5}), "1 unit low on ammo\n");
    EXPECT_EQ(logisticsReport(with(infantry().status(fired)), {0.49}), "");
    EXPECT_EQ(logisticsReport(with(infantry().status(Status::LowAmmo)), {0.49}), "");
    EXPECT_EQ(logisticsReport(with(infantry().status(fired | Status::Isolated)), {0.1}), "1 unit low on ammo\n");
    EXPECT_EQ(logisticsReport(with(artillery().status(fired)), {0.1}), "1 artillery unit unavailable\n");
    EXPECT_EQ(logisticsReport(with(artillery().status(fired | Status::Stockpiled)), {0.9}), "");
}

TEST(Logistics, VehiclesThatMovedRunLowOnFuelAtMidnight) {
    const auto column = [] {
        return BattleBuilder{}.unit(front, armor().status(Status::Moved)).unit(front, infantry().status(Status::Moved));
    };
    EXPECT_EQ(logisticsReport(column(), {0.5}), "");
    EXPECT_EQ(logisticsReport(column().date(midnight), {0.5}), "1 unit low on fuel\n");
    // Fuel from a headquarters in reach does not hang on the draw: 0.99 would lose the ammunition
    // roll above.
    EXPECT_EQ(logisticsReport(column().date(midnight).unit(rear, hqWithRadius(4)), {0.99}), "");
    EXPECT_EQ(logisticsReport(column().date(midnight).rules(Rule::NoLowFuelEffects), {0.5}), "");
}

TEST(Logistics, ReportsWhoRalliedStockpiledAndSetUp) {
    const auto builder = BattleBuilder{}
                             .parameters([](ParameterData& data) { data.stockpiling[0] = 40; })
                             .hexFlags(rear, HexFlag::Chemicals)
                             .unit(rear, infantry().status(Status::Disrupted))
                             .unit(front, infantry().name("Rifles").status(Status::Broken))
                             .unit(front, artillery())
                             .unit(front, artillery().name("Guns").status(Status::SetupRequired));
    // The unit among the chemicals counts as checked but does not recover. Names are listed only
    // for those that succeeded.
    EXPECT_EQ(logisticsReport(builder, {0.5, 0.1, 0.4}),
              "1 unit undisrupted or unbroken\nout of 2 units checked:\n    Rifles at (2, 5)\n"
              "0 units stockpiled\nout of 1 unit checked\n"
              "1 artillery unit set up\nout of 1 unit checked:\n    Guns at (2, 5)\n");
}

TEST(Logistics, ExplicitSupplyNeedsAnOpenPathAndUsesTheSupplyUnitUp) {
    const auto needing = [](Status shortage, UnitSpec supplies) {
        return BattleBuilder{}
            .rules(Rule::ExplicitSupply)
            .unit(rear, std::move(supplies))
            .unit(front, armor().status(shortage));
    };
    // The range of the soft attack value serves as the distance over which a supply unit can
    // deliver.
    const auto supplies = [](int range) { return supplyUnit().softAttack(0, range); };
    const char* low = "1 unit low on ammo\n";
    EXPECT_EQ(logisticsReport(needing(Status::LowAmmo, supplies(3)), {0.5}), low);
    EXPECT_EQ(logisticsReport(needing(Status::LowAmmo, supplies(4).status(Status::TravelMode)), {0.5}), low);
    // The enemy beside the direct path forces a detour, which costs one hex more: range 4 no
    // longer suffices and 5 does.
    EXPECT_EQ(logisticsReport(needing(Status::LowAmmo, supplies(4)).unit({3, 3}, infantry().side(1)), {0.5}), low);
    EXPECT_EQ(logisticsReport(needing(Status::LowAmmo, supplies(5)).unit({3, 3}, infantry().side(1)), {0.5}), "");

    auto battle = needing(Status::LowFuel, supplies(4).strength(5)).build<TurnSteps>();
    EXPECT_EQ(battle.resupplyAndCommand(battle.changed), "");
    // Refueling the armor used up 3 of the 5 supply points.
    EXPECT_EQ(battle.unitAt(rear).strength, 2);
    EXPECT_TRUE(battle.changed.contains(rear)) << "the other players must hear of fuel that was drawn";

    // The last 2 points go to ammunition, which is served first. That uses the supply unit up and
    // removes it from the map, so the fuel shortage remains.
    battle.unitAt(front).set(Status::LowAmmo | Status::LowFuel);
    EXPECT_EQ(battle.resupplyAndCommand(battle.changed), "1 unit low on fuel\n");
    EXPECT_FALSE(battle.isOccupied(rear));
}

}  // namespace
}  // namespace dunmarch

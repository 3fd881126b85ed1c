/*
 * Exercises fire combat from the order to its after-effects, mostly on the small duel that
 * `firing_range.h` sets up. `prepareFire` only judges an order and answers with a refusal or an
 * empty string, whereas `resolveFire` applies losses and returns the report, so tests can call it
 * without a prepared order. Losses are fixed at a tenth of the fire strength in the duels, which
 * lets the expected numbers be worked out by hand. Where chance still matters, a `ScriptedDraws`
 * object supplies the numbers while it is in scope.
 */
#include "firing_range.h"

namespace dunmarch::firing_range {
namespace {

// Builds a new battle for each question, so no order leaves facing, messages or spent movement
// behind for the next case.
HeapString refusal(const BattleBuilder& builder, int range = 1, Munition munition = Munition::Ordinary) {
    return start(builder).prepareFire(home, first, atRange(range), munition);
}

// Goes straight to resolution and skips the checks of `prepareFire`, which is why it can also be
// aimed at a hex that has just been emptied.
HeapString fire(Battle& battle, const StackPositions& firers = first) {
    return battle.resolveFire(home, front, firers, 1, Munition::Ordinary);
}

// Manual defensive fire splits the turn into phases. Some refusals and the cost of firing depend
// on this, so the phased cases must not be mixed with plain `duel` ones.
BattleBuilder phased(BattleBuilder builder, Phase phase = Phase::OffensiveFire) {
    return builder.rules(Rule::ManualDefensiveFire).toMove(0, phase);
}

TEST(FireOrder, IsRefusedForUnitsThatCannotFire) {
    // An empty text means that the order is accepted. The accepted rows mark the limits of a rule:
    // having fired bars a unit only in the phased game, and low ammunition silences artillery but
    // not infantry.
    const std::pair<BattleBuilder, const char*> cases[] = {
        {duel(infantry()), ""},
        {duel(headquarters()), "No valid units have been selected to fire"},
        {duel(helicopter()), "Helicopters cannot fire while on ground"},
        {duel(infantry()).toMove(1), "Cannot fire using units from other side"},
        {duel(infantry().status(Status::RailMode)), "Units in Rail Mode cannot fire"},
        {duel(supplyUnit()), "Unit has no attack factors"},
        {phased(duel(infantry()), Phase::Movement), "Can only fire during fire phases"},
        {phased(duel(destroyer()), Phase::DefensiveFire), "Naval units cannot fire during Defensive Fire Phase"},
        {phased(duel(infantry().status(Status::HasFired))), "Unit has already fired this phase"},
        {duel(infantry().status(Status::HasFired)), ""},
        {duel(infantry().movementUsed(20)), "Unit does not have enough Movement Points to fire"},
        {duel(artillery().status(Status::TravelMode)), "Unit cannot fire while in Travel Mode"},
        {duel(engineers().status(Status::HasBridge)), "Units building or maintaining bridge cannot fire"},
        {duel(infantry().status(Status::Deploying)), "Units deploying from Travel Mode cannot fire"},
        {duel(artillery().status(Status::LowAmmo)), "Unit with insufficient ammunition cannot fire"},
        {duel(infantry().status(Status::LowAmmo)), ""},
        {duel(infantry().status(Status::Broken)), "Broken units cannot fire"},
        {duel(engineers().status(Status::Clearing)), "Units clearing or laying minefields cannot fire"},
        {duel(infantry().status(Status::FacingFixed)), "Unit must be facing target to fire"},
    };
    for (const auto& [builder, text] : cases) EXPECT_EQ(refusal(builder), text);
}

TEST(FireOrder, NeedsAWeaponThatSuitsAndReachesTheTarget) {
    EXPECT_EQ(refusal(duel(infantry().hardAttack(0), armor())), "Firing unit has no Hard attack value");
    // A bunker makes even infantry a hard target, so the soft attack value no longer helps.
    EXPECT_EQ(refusal(duel(infantry().hardAttack(0)).hexFlags(front, HexFlag::Bunker)),
              "Firing unit has no Hard attack value");
    // One suitable target is enough: the infantry added beside the armor can be hit with the soft
    // attack value.
    EXPECT_EQ(refusal(duel(infantry().hardAttack(0), armor()).unit(front, enemy())), "");
    EXPECT_EQ(refusal(duel(infantry().softAttack(0))), "Firing unit has no Soft attack value");
    // A helicopter in Travel Mode is in the air and needs an AA value, which infantry lacks.
    EXPECT_EQ(refusal(duel(infantry(), helicopter().status(Status::TravelMode))), "Firing unit has no AA value");
    EXPECT_EQ(refusal(duel(infantry(), infantry(), 2), 2), "Maximum range exceed by 1 hex");
    EXPECT_EQ(refusal(duel(infantry(), infantry(), 3), 3), "Maximum range exceed by 2 hexes");
    // Range 0 aims at the firer's own hex. In the next line the enemy is two hexes away, so the
    // hex at range 1 holds nothing to shoot at.
    EXPECT_EQ(refusal(duel(armor()), 0), "Cannot fire on units from same side");
    EXPECT_EQ(refusal(duel(armor(), infantry(), 2), 1), "Unit has no valid targets in hex");

    UnitSpec missiles = armor();
    missiles.entry.softMinRange = 2;
    EXPECT_EQ(refusal(duel(missiles)), "Range exceeds minimum range by 1 hex");
}

TEST(FireOrder, IndirectFireNeedsAnObserverUnlessItGoesByTheMap) {
    // The headquarters shares the hex with the guns, six hexes from the target, so it cannot spot
    // for them. The cases below each add one way around that: a friendly unit next to the target,
    // a spotted hex, mines, or fire by the map.
    const auto guns = [](UnitSpec spec = artillery()) {
        return duel(std::move(spec), infantry(), 6).unit(home, headquarters());
    };
    EXPECT_EQ(refusal(guns(), 6), "Target cannot be spotted by subordinate unit");
    EXPECT_EQ(refusal(guns().unit(atRange(5), infantry()), 6), "");
    EXPECT_EQ(refusal(guns().hexFlags(atRange(6), HexFlag::ReconSpotted), 6), "");
    EXPECT_EQ(refusal(guns(), 6, Munition::Mines), "");
    EXPECT_EQ(refusal(guns().rules(Rule::FireByTheMap), 6), "");
    // Firing by the map lifts the need for an observer but not the limit on range.
    EXPECT_EQ(refusal(guns().rules(Rule::FireByTheMap), 9), "Target hex is out of range");
    EXPECT_EQ(refusal(guns(artillery().status(Status::SetupRequired)), 6),
              "Artillery unit Setting Up cannot fire indirect");
}

TEST(FireOrder, BlockedSightIsExplainedAndMarkedUntilTheNextOrder) {
    // The forest at `front` lies between `home` and the target at `rear`, while `flank` is
    // adjacent and has a clear line.
    auto battle = start(duel(armor(), infantry(), 2).terrain(front, Terrain::Forest).unit(flank, enemy()));
    const HeapString reason = battle.prepareFire(home, first, rear, Munition::Ordinary);
    EXPECT_NE(reason, "");
    EXPECT_EQ(reason, battle.message());
    EXPECT_EQ(battle.blockingHex(), front);

    // An accepted order clears the hex marked by the earlier refusal and turns the firer towards
    // its new target.
    EXPECT_EQ(battle.prepareFire(home, first, flank, Munition::Ordinary), "");
    EXPECT_EQ(battle.blockingHex(), noHex);
    EXPECT_EQ(battle.unitAt(home).facing, HexDirection::between(home, flank));
}

TEST(FireOrder, AHexFiresAtMostThreeTimesTheStackingLimit) {
    auto battle = start(duel(infantry()));
    // The limit is 3 x 1600 = 4800 points and the infantry adds its 500 men. Starting from 4300,
    // the first shot lands exactly on the limit and is allowed, and the second would reach 5300.
    battle.firePoints[home] = 3 * 1600 - 500;
    EXPECT_EQ(battle.prepareFire(home, first, front, Munition::Ordinary), "");
    fire(battle);
    EXPECT_EQ(battle.prepareFire(home, first, front, Munition::Ordinary),
              "Fire from current hex exceeds Hex Fire Limitation");
}

TEST(FireStrength, FollowsFirerTargetRangeAndRules) {
    // Marking the target hex as spotted gives artillery the strength of observed fire. Without it
    // the strength drops to a quarter, from 150 to 37.
    const auto observed = [](UnitSpec spec) { return duel(std::move(spec)).hexFlags(front, HexFlag::ReconSpotted); };
    const auto noStacking = [](ParameterData& data) { data.maximumStacking = 0; };
    const auto noRangeEffect = [](ParameterData& data) { data.rangeEffect = 0; };
    struct Case {
        const char* name;
        BattleBuilder builder;
        int strength;
        int range = 1;
        Aim aim = Aim::ChosenTarget;
    };
    // Base strength is men x attack / defense, cut to a whole number: 500 x 10 / 16 = 312.5 gives
    // 312. Conditions multiply it before the cut, so disruption together with low ammunition
    // leaves a quarter, 78.1, shown as 78. Limbered guns with defense 8 start from 625 and suffer
    // four times that, 2500. One man would give 0.6 and is raised to 1, but fire beyond the range
    // stays at 0.
    const Case cases[] = {
        {"500 x 10 / 16", duel(infantry()), 312},
        {"unmoved in a phased game", phased(duel(infantry())), 625},
        {"disrupted, low on ammunition", duel(infantry().status(Status::Disrupted | Status::LowAmmo)), 78},
        {"traveling firer", duel(infantry().status(Status::TravelMode)), 156},
        {"traveling target", duel(infantry(), infantry().status(Status::TravelMode)), 625},
        {"limbered guns", duel(infantry(), artillery().defense(8).status(Status::TravelMode)), 2500},
        {"broken target", duel(infantry(), infantry().status(Status::Broken)), 156},
        {"a third at two hexes", duel(armor(), armor(), 2), 100, 2},
        {"out of range", duel(armor(), armor(), 3), 0, 3},
        {"never less than 1", duel(infantry().fullStrength(1)), 1},
        {"outmatched by armor", duel(infantry().hardAttack(5), armor()), 31},
        {"overmatching armor", duel(armor(), armor().defense(5)), 600},
        {"tanks without fuel", duel(armor(), armor().status(Status::LowFuel)), 600},
        {"thermal sights", duel(armor().with(Capability::ThermalImaging), armor(), 2).visibility(2), 200, 2},
        {"against them", duel(armor(), armor().with(Capability::ThermalImaging), 2).visibility(2), 50, 2},
        {"observed guns", observed(artillery()), 150},
        {"stockpiled", observed(artillery().status(Status::Stockpiled)), 300},
        {"unobserved, at any range", duel(artillery(), infantry(), 6), 37, 6},
        {"area fire", observed(artillery()).rules(Rule::AlternativeIndirectFire), 562},
        {"direct area fire", duel(infantry()).rules(Rule::AlternativeDirectFire), 585},
        {"its spill-over", duel(infantry()).rules(Rule::AlternativeDirectFire), 292, 1, Aim::SpillOver},
        {"none on armor", duel(armor(), armor()).rules(Rule::AlternativeDirectFire), 0, 1, Aim::SpillOver},
        {"no stacking limit", observed(artillery()).rules(Rule::AlternativeIndirectFire).parameters(noStacking),
         450'000},
        {"no range effect", duel(armor(), armor(), 2).parameters(noRangeEffect), 300, 2},
    };
    // The builder puts its target at the default range of 1 unless told otherwise, so a case that
    // gives another range has to state it both in `duel` and in the `range` field.
    for (const auto& [name, builder, strength, range, aim] : cases) {
        auto battle = start(builder);
        const HexCoord hex = atRange(range);
        EXPECT_EQ(battle.fireStrength({battle.unitAt(home), home, battle.unitAt(hex), hex}, aim), strength) << name;
    }
}

TEST(FireStrength, GroundProtectsOnlyDeployedUnits) {
    // Positions in the stack count from 1 in the order of placement: infantry, armor, then
    // infantry in Travel Mode.
    auto battle = start(duel(infantry().quality(Quality::A))
                            .unit(front, enemy(armor()))
                            .unit(front, enemy().status(Status::TravelMode))
                            .terrain(front, Terrain::Rough)
                            .elevation(front, 7)
                            .hexside(home, HexDirection::Down, HexsideFeature::Stream)
                            .hexFlags(front, HexFlag::Trench | HexFlag::Pillbox));
    battle.parameters.terrainCombatModifier[Terrain::Rough] = -15;
    battle.parameters.hexsideCombatModifier[HexsideFeature::Stream] = -7;
    battle.parameters.elevationModifier = -2;

    // The infantry gets terrain and both works, the armor gets no -30, and the traveling unit gets
    // no cover at all.
    EXPECT_EQ(battle.terrainModifier(front, battle.unitAt(front, 1)), -15 - 20 - 30);
    EXPECT_EQ(battle.terrainModifier(front, battle.unitAt(front, 2)), -15 - 20);
    EXPECT_EQ(battle.terrainModifier(front, battle.unitAt(front, 3)), 0);
    // Cover from the hex itself is kept out of this sum. The firer's quality adds 20 and the climb
    // takes 10 from both targets, but the stream's -7 is dropped for the unit in Travel Mode.
    EXPECT_EQ(battle.fireModifier({battle.unitAt(home), home, battle.unitAt(front, 1), front}), 20 - 10 - 7);
    EXPECT_EQ(battle.fireModifier({battle.unitAt(home), home, battle.unitAt(front, 3), front}), 20 - 10);
    // Height counts only for a shot uphill; looking down from `front` changes nothing.
    EXPECT_EQ(battle.elevationModifier(front, home), 0);
}

TEST(FireResults, TheOptionalRuleTakesTheMeanOfTwoDraws) {
    for (const auto& [rules, loss] : {std::pair{OptionalRules{}, 10}, {Rule::OptionalFireResults, 20}}) {
        auto battle = start(BattleBuilder{}.rules(rules));
        // The plain rule reads the first draw, 0, and loses 10. The optional rule averages 0 and
        // 0.5 to 0.25, which yields 20.
        ScriptedDraws draws{0, 0.5};
        EXPECT_EQ(battle.fireLossDraw(1000, 0, 1), loss);
    }
}

TEST(FireResults, AreAppliedReportedAndPaidFor) {
    auto battle = start(duel(infantry(), infantry().name("Guards")));
    // Loss, its rounding, fatigue, disruption, morale, remnant.
    ScriptedDraws draws{0.5, 0.9, 0.5, 0.1, 0.9, 0.5};
    const HeapString report = fire(battle);

    // The count pins the order listed above: a roll added, dropped or moved would shift each later
    // number onto the wrong question.
    EXPECT_EQ(draws.count(), 6);
    EXPECT_TRUE(says(report, "Target unit: <Guards"));
    EXPECT_TRUE(says(report,
                     ">\n      Loss of 31 men to target unit\n      *** Target unit disrupted ***\n"
                     "!      Range = <1|1> Modifier = 0%\n!      Fire =  312< (inf 100%)| (inf 100%)>\n"));
    // A tenth of 312 is 31.2, and the rounding draw of 0.9 leaves it at 31, so 500 men become 469.
    EXPECT_EQ(battle.unitAt(front).strength, 469);
    EXPECT_GT(battle.unitAt(front).fatigue, 0);
    EXPECT_TRUE(battle.unitAt(front).has(Status::Disrupted));
    EXPECT_TRUE(battle.unitAt(home).has(Status::HasFired));
    EXPECT_EQ(battle.unitAt(home).movementUsed, 8);
}

TEST(FireResults, AnEliminationInTheOffensiveFirePhaseLeavesTheHexOpenToAssault) {
    // The fire would cost about 31 men, but the loss is capped at the 20 who are there.
    auto battle = start(phased(duel(infantry(), infantry().strength(20))));
    EXPECT_TRUE(says(fire(battle), "Loss of 20 men to target unit\n      *** Target unit eliminated ***\n"));
    EXPECT_FALSE(battle.isOccupied(front));
    EXPECT_FALSE(battle.eliminatedUnits.empty());
    // Offensive fire in its own phase costs no movement, unlike the 8 points paid in the unphased
    // game above.
    EXPECT_EQ(battle.unitAt(home).movementUsed, 0);
    EXPECT_EQ(fire(battle), "      Fire on empty or unspotted hex");

    // The phase is set by hand because an assault has to be declared after the fire. The emptied
    // hex can still be assaulted.
    battle.clock.phase = Phase::Assault;
    EXPECT_EQ(battle.beginAssault(front), "");
}

TEST(FireResults, TheAlternativeRulesHitTheWholeStack) {
    const std::tuple<UnitSpec, OptionalRules, bool> cases[] = {
        {infantry(), {}, false},
        {infantry(), Rule::AlternativeDirectFire, true},
        {infantry(), Rule::AlternativeIndirectFire, false},
        {artillery(), Rule::AlternativeDirectFire, false},
        {artillery(), Rule::AlternativeIndirectFire, true},
    };
    for (const auto& [firer, rules, wholeStack] : cases) {
        // An aimed shot falls on the one-man unit and the second keeps its full 500, so a lower
        // number there proves that the fire spread. Each alternative rule does so only for its own
        // kind of fire: direct for infantry, indirect for artillery.
        auto battle = start(duel(firer, infantry().strength(1)).unit(front, enemy()).rules(rules));
        ScriptedDraws draws{0.5};
        fire(battle);
        EXPECT_EQ(battle.unitAt(front, 0).strength < 500, wholeStack);
    }
}

TEST(FireResults, ABrokenTargetFallsBackToCoverUnlessItIsInAPillbox) {
    // The firer faces down the column, so `rear` lies directly behind the target, and the forest's
    // -20 makes it the covered hex to fall back to.
    const auto broken = duel(infantry().facing(HexDirection::Down), infantry().status(Status::Broken))
                            .terrain(rear, Terrain::Forest)
                            .parameters([](ParameterData& data) { data.terrainCombatModifier[Terrain::Forest] = -20; });
    ScriptedDraws draws{0.9};

    auto inTheOpen = start(broken);
    EXPECT_TRUE(says(fire(inTheOpen), "*** Target unit retreated ***"));
    EXPECT_EQ(inTheOpen.occupyingSide(rear), 1);

    // The shared builder is const, so the pillbox is added to a copy.
    auto inAPillbox = start(BattleBuilder(broken).hexFlags(front, HexFlag::Pillbox));
    fire(inAPillbox);
    EXPECT_TRUE(inAPillbox.isOccupied(front));
}

TEST(FireResults, GunsMakeRubbleAndGiveThemselvesAwayToCounterbatteryFire) {
    for (const OptionalRules rules : {OptionalRules{}, OptionalRules{Rule::CounterbatteryFire}}) {
        auto battle = start(duel(artillery()).terrain(front, Terrain::Town).rules(rules));
        // A draw this low lets the chance events happen, so the counterbattery mark depends on the
        // rule alone, while the rubble appears with or without it.
        ScriptedDraws draws{0.01};
        fire(battle);
        EXPECT_TRUE(battle.testHexFlag(front, HexFlag::Rubble));
        EXPECT_EQ(battle.unitAt(home).has(Status::CounterbatteryTarget), rules.has(Rule::CounterbatteryFire));
    }
}

TEST(FireResults, MissilesAreThreeTimesAsDeadlyUntilTheirTargetsLearn) {
    auto battle = start(duel(armor().type(UnitType::GuidedMissile), armor(), 2));
    // This allows a single shot with the missile bonus: the first scores 3 x 300 = 900 and uses it
    // up, and the second falls back to 300.
    battle.guidedMissileAmmo[1] = 1;
    EXPECT_TRUE(says(battle.resolveFire(home, rear, first, 1, Munition::Ordinary), " 900< (arm 100%, GM eff)|"));
    EXPECT_TRUE(says(battle.resolveFire(home, rear, first, 1, Munition::Ordinary), " 300< (arm 100%)|"));
}

TEST(FogOfWar, HidesAnUnspottedFirerAndTheOddsOfAnAssault) {
    // Overriding this one query puts side 1 under fog. It owns the unit at `front` that fires
    // below, so the report replaces the firer's range with a question mark and leaves out its unit
    // types, but still shows the strength and the target.
    struct Foggy : ReactionFireLayer {
        bool sidePlaysUnderFog(Side side) const override { return side == 1; }
    };
    auto battle = duel(infantry()).build<Foggy>();
    battle.setLastFireForUnits(front, first, home, 1);
    EXPECT_EQ(battle.lastFire.firingHex, noHex);
    EXPECT_EQ(battle.lastFire.targetHex, home);
    EXPECT_TRUE(says(battle.resolveFire(front, home, first, 1, Munition::Ordinary),
                     "Range = <?|1> Modifier = 0%\n!      Fire =  312<| (inf 100%)>"));

    battle.beginAssault(front);
    EXPECT_EQ(battle.assaultOddsText(), "Unknown assault odds (Fog Of War)");
}

TEST(Demolition, TheFirstReadyEngineerSpendsItsTurnOnTheBridge) {
    const auto bridge = BattleBuilder{}
                            .parameters(fixedLosses)
                            .hexside(home, HexDirection::Down, HexsideFeature::River)
                            .hexside(home, HexDirection::Down, HexsideFeature::LightBridge)
                            .unit(home, engineers())
                            .unit(home, engineers());
    // Bridge strength 8 and 0 must both end in destruction. Although both engineers are selected,
    // the work is done by the first, so the second stays unmoved. Asking again with the first
    // alone is refused because its turn is spent.
    for (const int strength : {8, 0}) {
        auto battle = start(bridge);
        battle.parameters.bridgeStrength[0] = strength;
        EXPECT_EQ(battle.damageBridge(home, both, HexDirection::Down).refusal, "");
        // A hexside belongs to both of its hexes: the bridge was placed from `home` and is looked
        // up here from `front`.
        EXPECT_FALSE(battle.bridgeOnHexside(front, home));
        EXPECT_TRUE(battle.unitAt(home, 2).isUnmoved());
        EXPECT_EQ(battle.damageBridge(home, first, HexDirection::Down).refusal,
                  "No valid engineer units have been selected for damage");
    }

    // The enemy decoys need an off-map unit to be created from. They stand one hex from the
    // engineers, within their range of 2, and a chance of 100 makes the attempt fail for certain.
    // The bridge survives, but the engineer has still spent its turn.
    auto foiled = start(BattleBuilder(bridge).offMapUnit(enemy().name("Raiders")));
    foiled.deceptionStacks[front].append(HexUnit(foiled.oobUnit("Raiders")));
    foiled.parameters.deceptionRange[1] = 2;
    foiled.parameters.deceptionDamage[1] = 100;
    EXPECT_TRUE(foiled.damageBridge(home, first, HexDirection::Down).failedByDeception);
    EXPECT_TRUE(foiled.bridgeOnHexside(home, front));
    EXPECT_FALSE(foiled.unitAt(home).isUnmoved());
}

}  // namespace
}  // namespace dunmarch::firing_range

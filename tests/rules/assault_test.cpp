/*
 * Checks who may assault, at what odds, and what becomes of both sides. A duel puts an attacker at
 * home and a defender at front, start makes a battle of it, commit gives the order and assault
 * also resolves it. Draws are scripted, so losses come out as exact numbers. Every case builds its
 * own battle, because units stay committed after a refusal and results change the stacks.
 */
#include "firing_range.h"

namespace dunmarch::firing_range {
namespace {

/// Commits all of side 0 that stands at `home` or on the `flank`, and returns the first refusal.
HeapString commit(Battle& battle) {
    // The target has to be set before units can be added. An empty text means no refusal; after
    // the first refusal the remaining hexes are passed over, and so is a flank where nobody
    // stands.
    HeapString refusal = battle.beginAssault(front);
    for (HexCoord hex : {home, flank}) {
        if (refusal.empty() && battle.isOccupied(hex))
            refusal = battle.addToAssault(hex, battle.stacks[hex].allPositions());
    }
    return refusal;
}

HeapString assault(Battle& battle) {
    EXPECT_EQ(commit(battle), "");
    // Nobody loses heart.
    ScriptedDraws draws{0.5};
    return battle.resolveAssault();
}

UnitSpec shaken(UnitSpec spec = infantry()) {
    return spec.status(Status::Disrupted);
}

BattleBuilder minedIn(BattleBuilder builder) {
    // Mines every hex around front but home, where the attackers stand, so that the defenders have
    // no clear way out.
    for (HexCoord hex : HexMap(12, 14).clampSquare(front, 1)) {
        if (hex != front && hex != home) builder.hexFlags(hex, HexFlag::Mines1);
    }
    return builder;
}

TEST(AssaultOrder, IsRefusedForUnitsThatCannotAttack) {
    // These cases need the separate assault phase, for otherwise they would be refused for the
    // phase and not for the reason under test.
    const auto phased = [](UnitSpec spec) {
        return duel(std::move(spec)).rules(Rule::ManualDefensiveFire).toMove(0, Phase::Assault);
    };
    // Some cases stand in pairs on either side of a limit: 8 movement points used still allow an
    // assault and 9 do not. Two units of 900 are too many when they come from two hexes, but are
    // accepted when both start from home.
    const std::pair<BattleBuilder, const char*> cases[] = {
        {duel(infantry()).rules(Rule::ManualDefensiveFire), "Can only initiate assault in Assault Phase"},
        {duel(infantry(), infantry(), 2), "No units in target hex"},
        {duel(infantry()).toMove(1), "Cannot assault against own units"},
        {duel(headquarters()), "HQ units cannot assault"},
        {duel(artillery().assault(5)), "Unit is not capable of assaulting"},
        {duel(infantry().status(Status::Fixed)), "Fixed unit cannot assault"},
        {duel(shaken()), "Cannot assault with Disrupted units"},
        {duel(infantry().movementUsed(8)), ""},
        {duel(infantry().movementUsed(9)), "Unit does not have enough Movement Points to assault"},
        {duel(infantry().fatigue(maxFatigue)), "Units at Maximum Fatigue cannot assault"},
        {duel(armor()).hexside(home, HexDirection::Down, HexsideFeature::River),
         "Units cannot make move into defending hex"},
        {phased(infantry().movementUsed(1).status(Status::HasFired)),
         "Units cannot move, fire, and assault in one turn"},
        {phased(infantry().status(Status::HasAssaulted)), "Cannot assault with units that have already assaulted"},
        {duel(infantry().strength(900)).unit(flank, infantry().strength(900)),
         "Total attacking force exceeds stacking limitations"},
        {duel(infantry().strength(900)).unit(home, infantry().strength(900)), ""},
    };
    for (const auto& [builder, text] : cases) {
        auto battle = start(builder);
        EXPECT_EQ(commit(battle), text);
    }
}

TEST(AssaultOrder, UnitsBeforeARefusalStayCommittedUntilItIsCleared) {
    // The infantry stands before the headquarters in the stack, so it is already committed when
    // the headquarters is refused, and the assault counts as ready with it alone. Clearing
    // releases the units and also forgets the target.
    auto battle = start(duel(infantry()).unit(home, headquarters()));
    EXPECT_EQ(commit(battle), "HQ units cannot assault");
    EXPECT_EQ(battle.addToAssault(home, first), "Unit is already commited to assault");
    EXPECT_EQ(battle.checkAssaultReady(), "");
    battle.clearAssault();
    EXPECT_FALSE(battle.isAnyUnitAssaulting(home));
    EXPECT_EQ(battle.resolveAssault(), "No defending hex has been specified");
}

TEST(AssaultOdds, FollowTheUnitsTheGroundAndTheRules) {
    const auto roughGround = [](ParameterData& data) { data.terrainCombatModifier[Terrain::Rough] = -30; };
    // A Disrupted defender counts half, 156 of 312, and an attacker low on ammunition a quarter,
    // 78. Front lies Down from home, so a facing-fixed defender who faces Down has his back to the
    // attack and counts 0. On rough ground the vehicles' penalty lowers 375 to 356, while the -30
    // shows only as a modifier. Two infantry units together give 625, as fractions are cut off
    // only after adding.
    const std::pair<BattleBuilder, const char*> cases[] = {
        {duel(infantry()), "Attacking at 312 to 312"},
        {duel(infantry(), shaken()), "Attacking at 312 to 156"},
        {duel(infantry().status(Status::LowAmmo)), "Attacking at 78 to 312"},
        {duel(infantry(), infantry().status(Status::FacingFixed).facing(HexDirection::Down)), "Attacking at 312 to 0"},
        {duel(infantry(), infantry().status(Status::FacingFixed)), "Attacking at 312 to 312"},
        {duel(armor()), "Attacking at 375 to 250"},
        {duel(armor(), infantry().hardAttack(4, 0)), "Attacking at 375 to 350"},
        {duel(armor()).rules(Rule::AlternativeAssault), "Attacking at 375 to 100"},
        {duel(infantry(), supplyUnit()), "Assault Overrun"},
        {duel(infantry().quality(Quality::E), infantry().quality(Quality::A)).unit(flank, infantry()),
         "Attacking at 625 to 312\nAttack modifier of -40\nDefend modiifer of 20"},
        {duel(armor()).terrain(front, Terrain::Rough).parameters(roughGround),
         "Attacking at 356 to 250\nAttack modifier of -30\nDefend modiifer of 0\nCombined Arms Penalty for 30 "
         "vehicles"},
        {duel(infantry().in("First"))
             .unit(flank, infantry().in("Second"))
             .offMapUnit(headquarters().in("First"))
             .offMapUnit(headquarters().in("Second"))
             .organization("First", Echelon::Division, 0)
             .organization("Second", Echelon::Division, 0),
         "Attacking at 625 to 312\nCombined Organization Penalty applies\nAttack modifier of -20\nDefend modiifer of "
         "0"},
    };
    for (const auto& [builder, text] : cases) {
        auto battle = start(builder);
        EXPECT_EQ(commit(battle), "");
        EXPECT_EQ(battle.assaultOddsText(), text);
    }
}

TEST(Assault, FailsAgainstADefenderInGoodOrder) {
    auto battle = start(duel(infantry(), infantry().status(Status::Fixed)));
    EXPECT_EQ(assault(battle), "Loss of 31 men to defender\n    and 31 men to attacker\nAttacker fails to take hex\n");
    // The unit began with 500 men and lost 31. Resolving also frees the fixed defender and clears
    // the assault, so that neither units nor target remain committed.
    EXPECT_EQ(battle.unitAt(home).strength, 469);
    EXPECT_EQ(battle.unitAt(home).movementUsed, 16);
    EXPECT_GT(battle.unitAt(home).fatigue, battle.unitAt(front).fatigue);
    EXPECT_FALSE(battle.unitAt(front).has(Status::Fixed));
    EXPECT_FALSE(battle.isAnyUnitAssaulting(home));
    EXPECT_EQ(battle.defendingHex(), noHex);
}

TEST(Assault, DrivesShakenDefendersOutAndCapturesTheirGuns) {
    auto battle = start(duel(infantry().name("Stormers"), shaken(artillery()))
                            .unit(front, enemy(shaken()).name("Rifles"))
                            .hexFlags(front, HexFlag::Trench | HexFlag::Mines1));
    EXPECT_TRUE(says(assault(battle), " guns captured\nDefender defeated\n"));
    EXPECT_EQ(battle.namesAt(front), "Stormers");
    // Front is one hex from home, so a distance of 2 means that the Rifles fell back by one hex.
    // The trench is reduced and the mines are breached by the same success.
    EXPECT_EQ(hexDistance(battle.findUnitHex(battle.oobUnit("Rifles")).value().hex, home), 2);
    EXPECT_TRUE(battle.testHexFlag(front, HexFlag::ReducedFortification));
    EXPECT_TRUE(battle.testHexFlag(front, HexFlag::Breached));
}

TEST(Assault, TrappedDefendersLoseHalfOrSurrenderUnderTheOptionalRule) {
    // Kept constant and copied for the second battle, so that the two differ only in the rule. The
    // loss of 31 leaves 469 defenders: half of these, cut to 234, are captured at first, and under
    // the optional rule all 469 are, which also gives up the hex.
    const auto trapped = minedIn(duel(infantry(), infantry().status(Status::Broken)));
    auto battle = start(trapped);
    EXPECT_TRUE(says(assault(battle), "Defenders have 234 men captured\n"));
    EXPECT_EQ(battle.occupyingSide(front), 1);

    auto surrender = start(BattleBuilder(trapped).rules(Rule::OptionalSurrender));
    EXPECT_TRUE(says(assault(surrender), "Defenders have 469 men captured\n"));
    EXPECT_EQ(surrender.occupyingSide(front), 0);
}

TEST(Assault, OverrunSuppliesChangeSidesAtHalfStrength) {
    auto battle = start(duel(infantry(), supplyUnit()));
    assault(battle);
    // The captured supplies are looked up at the second position of the hex. Their strength of 5
    // is half of what they had.
    EXPECT_EQ(battle.unitAt(front, 2).side(), 0);
    EXPECT_EQ(battle.unitAt(front, 2).strength, 5);
}

TEST(Assault, UnitsDestroyedOnBothSidesPassTheRestOfTheLossOn) {
    auto battle =
        start(duel(infantry().strength(1), infantry().strength(1)).unit(home, infantry()).unit(front, enemy()));
    // Each side loses 31: the unit of one man is destroyed, and the other 30 come from the full
    // unit behind it, 500 - 30 = 470.
    EXPECT_TRUE(says(assault(battle), "Loss of 31 men to defender\n    and 31 men to attacker\n"));
    for (HexCoord hex : {home, front}) {
        EXPECT_EQ(battle.stackSize(hex), 1);
        EXPECT_EQ(battle.unitAt(hex).strength, 470);
    }
    EXPECT_EQ(std::ranges::distance(battle.eliminatedUnits), 1);
}

TEST(Assault, OptionalResultsTakeTheMeanOfTwoDraws) {
    for (const auto& [rules, text] : {std::pair{OptionalRules{}, "Loss of 0 to defender"},
                                      {Rule::OptionalAssaultResults, "Loss of 15 men to defender"}}) {
        auto battle = start(duel(infantry()).rules(rules));
        battle.parameters.defenderLossLow = 0;
        battle.parameters.defenderLossHigh = 200;
        commit(battle);
        // The 0 in third place decides the defender's loss. Taken alone it gives the low end, 0.
        // Averaged with the 0.5 after it, it gives 0.25, which is 50 on the range from 0 to 200
        // and costs 15 men.
        ScriptedDraws draws{0.5, 0.5, 0, 0.5};
        EXPECT_TRUE(says(battle.resolveAssault(), text));
    }
}

}  // namespace
}  // namespace dunmarch::firing_range

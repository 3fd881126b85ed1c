/*
 * Checks when units answer movement or fire, whom they pick and who fires along with them, and how
 * anti-aircraft batteries answer air missions. The fixtures put a target in `home` and a firer in
 * `front`, and scripted draws settle each chance. opportunityFire decides whether a shot comes and
 * leaves it pending; fireReport carries it out. The battle counts shots made in a row, so the
 * order of calls decides the later chances.
 */
#include "firing_range.h"

namespace dunmarch::firing_range {
namespace {

TEST(ReactionFire, ABattleIsBuiltWithALowerChanceThanTheGamePlaysWith) {
    const ScriptedDraws draws{0.6};
    auto built = start(duel(infantry()));
    // The draw of 0.6 lies between the two chances, 0.5 and 0.75. Each battle is new, so no
    // earlier shot lowers them.
    EXPECT_FALSE(built.opportunityFire(home, true)) << "1.0 / 2 from the next hex";
    auto played = start(duel(infantry()));
    played.reactionBase = ReactionFireLayer::gameReactionBase;
    EXPECT_TRUE(played.opportunityFire(home, true)) << "1.5 / 2 from the next hex";
}

TEST(ReactionFire, EachShotInARowIsLessLikely) {
    auto battle = start(duel(infantry()));
    battle.reactionBase = ReactionFireLayer::gameReactionBase;
    // The chances from the next hex are 0.75, 0.375 and 0.25.
    ScriptedDraws draws{0.3};
    // One scripted value answers all later draws. 0.3 is below 0.75 and 0.375, so two shots come.
    for (int shot = 1; shot <= 2; ++shot) {
        ASSERT_TRUE(battle.opportunityFire(home, true));
        EXPECT_EQ(battle.lastFire.firingHex, front);
        EXPECT_TRUE(says(battle.fireReport(), "Firing unit: <Unit 2"));
        EXPECT_FALSE(battle.hasPendingFire());
    }
    // 0.3 misses the third chance of 0.25. The miss ends the row, and the next attempt has 0.75
    // again.
    EXPECT_FALSE(battle.opportunityFire(home, true));
    EXPECT_TRUE(battle.opportunityFire(home, true));
    EXPECT_LT(battle.unitAt(home).strength, 500);
    EXPECT_EQ(battle.spotted[0][front], SpotState::Identified);
    EXPECT_EQ(battle.firePoints[front], 0);
}

TEST(ReactionFire, EmptyingAHexDoesNotWeakenTheNextSequence) {
    auto battle = start(duel(infantry().strength(5)).unit(flank, infantry()));
    battle.reactionBase = ReactionFireLayer::gameReactionBase;
    ScriptedDraws draws{0.7};
    // The shot destroys the five in `home`, which ends the row. The draw of 0.7 then passes for
    // `flank` only at the full chance of 0.75; a second shot in a row would have 0.375.
    ASSERT_TRUE(battle.opportunityFire(home, true));
    battle.fireReport();
    ASSERT_FALSE(battle.isOccupied(home));
    EXPECT_FALSE(battle.opportunityFire(home, true));
    EXPECT_TRUE(battle.opportunityFire(flank, true));
}

TEST(ReactionFire, DistantGunsAnswerFireButNotMovementAndShipsNeither) {
    const auto reacts = [](UnitSpec firer, bool afterMovement) {
        return start(duel(infantry(), std::move(firer), 2).spotted(home, 1).hexFlags(home, HexFlag::ReconSpotted))
            .opportunityFire(home, afterMovement);
    };
    // A draw of 0 passes any chance above zero, so the refusals below come from the rules and not
    // from luck.
    ScriptedDraws draws{0};
    EXPECT_TRUE(reacts(armor(), true));
    EXPECT_FALSE(reacts(artillery(), true));
    EXPECT_TRUE(reacts(artillery(), false));
    EXPECT_FALSE(reacts(destroyer(), false));
}

TEST(ReactionFire, AFirerWithoutATargetLeavesNoShotPending) {
    struct HiddenUnits : ReactionFireLayer {
        bool hexShowsUnits(HexCoord) const override { return false; }
    };
    // The chance is drawn before a target is sought. It passes, which the count of 1 shows, but no
    // target is found, and nothing may stay pending.
    auto battle = duel(armor(), artillery().hardAttack(0)).hexFlags(home, HexFlag::ReconSpotted).build<HiddenUnits>();
    ScriptedDraws draws{0};
    EXPECT_FALSE(battle.opportunityFire(home, true));
    EXPECT_EQ(draws.count(), 1);
    EXPECT_FALSE(battle.hasPendingFire());
}

TEST(ReactionFire, PrefersAttackersThenSoundUnitsAndAntiTankWeaponsPreferArmor) {
    auto battle = start(duel(infantry().status(Status::Disrupted), armor()).unit(home, armor()).unit(home, infantry()));
    const auto choice = [&] { return battle.chooseTarget(battle.unitAt(front), front, home); };
    // The armored firer takes the tank over sound infantry. Once the tank is disrupted the sound
    // infantry comes first, and an attacker goes before both even though it is disrupted.
    EXPECT_EQ(choice(), 2);
    battle.unitAt(home, 2).set(Status::Disrupted);
    EXPECT_EQ(choice(), 3);
    battle.unitAt(home, 1).set(PhaseMark::Attacking);
    EXPECT_EQ(choice(), 1);
}

TEST(ReactionFire, PlatoonsOfOneComponentFireTogether) {
    const auto platoon = [](const char* component) {
        return infantry().echelon(Echelon::Platoon).component(component);
    };
    auto battle = start(duel(platoon("Rifles"))
                            .unit(home, platoon("Mortars"))
                            .unit(home, platoon("Rifles").status(Status::Broken))
                            .unit(home, platoon("Rifles").echelon(Echelon::Company)));
    // The mortars belong to another component and unit 3 is broken. The company joins a platoon of
    // its component, but gathers no platoons when it is the one to start.
    EXPECT_EQ(battle.collectFiringGroup(home, front, 1), (StackPositions{1, 4}));
    EXPECT_EQ(battle.collectFiringGroup(home, front, 4), StackPositions{4});
}

TEST(AaFire, EachBatteryFiresOnceAtAMissionAndLightOnesCannotReachHigh) {
    auto battle = start(duel(infantry(), antiAircraft().aaAttack(50, 3)).airUnit(bomber()));
    HexUnit& aircraft = *battle.airUnits.begin();
    ScriptedDraws draws{0.5};
    // The first call fails for height and the second for distance; neither uses up the battery's
    // shot.
    EXPECT_FALSE(battle.aaFire(rear, true));
    EXPECT_FALSE(battle.aaFire(atRange(5), false));

    ASSERT_TRUE(battle.aaFire(rear, false));
    battle.aaFireReport(aircraft);
    EXPECT_EQ(aircraft.strength, 10);
    EXPECT_FALSE(battle.aaFire(rear, false));
    // The marks last until they are cleared for the mission's hex; without this the battery would
    // stay silent.
    battle.clearAaFiredMarks(rear);
    EXPECT_TRUE(battle.aaFire(rear, false));
}

}  // namespace
}  // namespace dunmarch::firing_range

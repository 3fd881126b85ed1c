/*
 * Checks which units the map view highlights and which hexes it shades. Both kinds of test build a
 * small battle with show(), choose a mode and, where the mode needs one, a source, and then query
 * the view hex by hex or unit by unit. The shading tests mostly read one map column as a string,
 * so that a range or a limit shows up as a run of characters. Choosing the active mode a second
 * time switches it off, which is checked for the unit highlights in the table and for the
 * reachable hexes.
 */
#include "battle_view.h"

namespace dunmarch {
namespace {

using Highlights = BattleViewTest;

constexpr HexCoord here{3, 3};

TEST_F(Highlights, EachPicksItsUnitsAndSomeRespectFogOfWar) {
    using enum UnitHighlight;
    struct Case {
        UnitHighlight highlight;
        UnitSpec unit;
        bool underFog;
    };
    // Some values sit right at a limit: 499 men is one short of full strength, and a fatigue of
    // 200 counts as high while the companion unit's 199 does not.
    const std::vector<Case> cases{
        {UsingMovementPoints, infantry().movementUsed(1), true},
        {DisruptedOrBroken, infantry().status(Status::Broken), true},
        {Headquarters, headquarters(), true},
        {Engineers, armor().with(Capability::BridgeEngineer), false},
        {NonFullStrength, infantry().strength(499), false},
        {Fixed, infantry().status(Status::Fixed), false},
        {Isolated, infantry().status(Status::Isolated), true},
        {LowOnAmmoOrFuel, armor().status(Status::LowFuel), false},
        {HighFatigue, infantry().fatigue(200), false},
        {Detached, infantry().status(Status::Detached), false},
        {SingleUse, infantry().with(Capability::SingleUse), true},
    };
    for (const auto& [highlight, unit, underFog] : cases) {
        SCOPED_TRACE(toInt(highlight));
        // The second unit shares the hex but must not be picked in any case, which shows that the
        // choice is made per unit and not per hex.
        show(BattleBuilder{}.unit(here, unit).unit(here, infantry().fatigue(199)));
        battle.setFogOfWar(0, false);
        view.setUnitHighlight(highlight);
        EXPECT_TRUE(view.isUnitHighlighted(unitAt(here), here));
        EXPECT_FALSE(view.isUnitHighlighted(unitAt(here, 2), here));
        battle.setFogOfWar(0, true);
        EXPECT_EQ(view.isUnitHighlighted(unitAt(here), here), underFog);
        // Choosing the same highlight again turns it off.
        view.setUnitHighlight(highlight);
        EXPECT_EQ(view.unitHighlight(), None);
    }
}

BattleBuilder twoBrigades() {
    return BattleBuilder{}
        .organization("Division", Echelon::Division, 0)
        .organization("First", Echelon::Brigade, 0, "Division")
        .organization("Second", Echelon::Brigade, 0, "Division")
        .unit(here, infantry().in("First"))
        .unit(here, infantry().in("Second"));
}

TEST_F(Highlights, AUnitBelongsToThePlayerWithTheNearestOrganization) {
    show(twoBrigades());
    const auto highlighted = [&] {
        return std::pair{view.isUnitHighlighted(unitAt(here, 1), here), view.isUnitHighlighted(unitAt(here, 2), here)};
    };
    // The search climbs from the unit and stops at the first organization found in either list.
    // The first unit gets from its brigade to the division, in the first list; the second already
    // stops at its own brigade, in the second list, and so is not highlighted.
    view.setCommandedUnits({&entry("Division")}, {&entry("Second")});
    EXPECT_EQ(highlighted(), std::pair(true, false));
    view.setCommandedUnits({&entry("Second")}, {&entry("Division")});
    EXPECT_EQ(highlighted(), std::pair(false, true));
    view.setHighlightOrganization(&entry("First"));
    EXPECT_EQ(highlighted(), std::pair(true, false));
}

TEST_F(Highlights, ThoseThatPointIntoABattleEndWithIt) {
    // The lookups run only when a choice is called, so each one points into the battle that the
    // following show() replaces.
    const std::vector<std::function<void()>> choices{
        [&] { view.setHighlightOrganization(&entry("First")); },
        [&] { view.setHighlightSourceUnit(unitAt(here), here); },
        [&] { view.setCommandedUnits({&entry("First")}, {}); },
    };
    show(twoBrigades());
    for (const auto& choose : choices) {
        choose();
        show(twoBrigades());
        EXPECT_EQ(view.unitHighlight(), UnitHighlight::None);
    }
    // This highlight refers to a status and not to an entry or unit of the battle, so it outlives
    // a reset.
    view.setUnitHighlight(UnitHighlight::Fixed);
    view.reset();
    EXPECT_EQ(view.unitHighlight(), UnitHighlight::Fixed);
}

class Shading : public BattleViewTest {
protected:
    /// Rows 3 to 11 of the column of `here`: '#' is shaded.
    std::string column() const {
        // Character n stands for row 3 + n, so its index is also the distance from `here`.
        std::string text;
        for (HexCoord hex : HexRect{3, 3, 3, 11}) text += view.isShaded(hex) ? '#' : '.';
        return text;
    }
};

TEST_F(Shading, RangesAreMeasuredFromTheSource) {
    // The hard attack reaches from 3 to 6 hexes and the soft attack from 2 to 4. Together they
    // cover 2 to 6, so the distances 0, 1, 7 and 8 are shaded.
    UnitSpec guns = artillery().hardAttack(5, 6).softAttack(5, 4);
    guns.entry.hardMinRange = 3;
    guns.entry.softMinRange = 2;
    show(BattleBuilder(12, 12)
             .unit(here, guns)
             .unit(here, headquarters().hardAttack(0, 0).softAttack(0, 0).quality(Quality::D)));
    view.setShadeMode(ShadeMode::MaximumRange);
    EXPECT_EQ(column(), ".........");
    view.setShadeSource(unitAt(here), here);
    EXPECT_EQ(column(), "##.....##");

    // Secures the premise of the last check: a command radius of 0 shades nothing, whereas a
    // maximum range of 0 shades everything but the unit's own hex.
    ASSERT_EQ(GameState::commandRadius(unitAt(here, 2)), 0);
    view.setShadeSource(unitAt(here, 2), here);
    EXPECT_EQ(column(), ".########");
    view.setShadeMode(ShadeMode::CommandRange);
    view.setShadeSource(unitAt(here, 2), here);
    EXPECT_EQ(column(), ".........");
}

TEST_F(Shading, SitesLimitsAndArrivalsShadeTheirHexes) {
    show(BattleBuilder(12, 12).unit({3, 11}, infantry().side(1)));
    // Both sites have a range of 2. The one at `here` clears rows 3 to 5, while the one at row 11
    // lies under an enemy unit and clears nothing.
    battle.airDefenceGrid[here] = {0, 2};
    battle.airDefenceGrid[{3, 11}] = {0, 2};
    view.setShadeMode(ShadeMode::SamCoverage);
    EXPECT_EQ(column(), "...######") << "a site that the enemy holds covers nothing";

    // Only a hex whose count has reached the limit is shaded: row 5 with 2 strikes, but not row 4
    // with 1.
    battle.parameters.airStrikeHexLimit = 2;
    battle.airStrikeCounts[{3, 4}] = 1;
    battle.airStrikeCounts[{3, 5}] = 2;
    view.setShadeMode(ShadeMode::AirStrikeLimits);
    EXPECT_EQ(column(), "..#......");

    battle.scheduledReinforcements.append(
        {.group = {.units = {unitAt({3, 11})}, .strikeRadius = 2, .entryHex = {3, 7}}});
    view.setShadeMode(ShadeMode::Protected);
    // The arrivals enter at row 7 with a radius of 2, and rows 6 to 8 are shaded: the distance has
    // to be less than the radius.
    EXPECT_EQ(column(), "...###...");

    view.setShadeMode(ShadeMode::Reachable);
    view.setReachableHexes({{3, 4}});
    EXPECT_EQ(column(), "#.#######");
    view.setShadeMode(ShadeMode::Reachable);
    EXPECT_EQ(view.shadeMode(), ShadeMode::Off);
}

TEST_F(Shading, VisibilityFollowsTheHotSpot) {
    show(BattleBuilder(12, 12).terrain({3, 5}, Terrain::Forest));
    view.setShadeMode(ShadeMode::Visible);
    click(here);
    // The forest hex at row 5 can itself be seen; it hides what lies behind it.
    EXPECT_EQ(column(), "...######");
    const QImage afterClick = view.shownPicture();
    // The click moves the shading, so it must repaint as much as a full redraw would.
    EXPECT_EQ(afterClick, redrawn());
}

TEST_F(Shading, DrawingTargetsLeavesTheBlockingHexAlone) {
    // Both enemies are spotted and within the range of 3, so only the belt of forest along row 5
    // keeps the one at row 6 from being a target.
    show(BattleBuilder(12, 12)
             .fillTerrain({0, 11, 5, 5}, Terrain::Forest)
             .unit(here, armor().hardAttack(20, 3).softAttack(20, 3))
             .unit({3, 4}, infantry().side(1))
             .unit({3, 6}, infantry().side(1))
             .spotted({3, 4}, 0)
             .spotted({3, 6}, 0));
    view.setHighlightSourceUnit(unitAt(here), here);
    EXPECT_TRUE(view.isUnitHighlighted(unitAt({3, 4}), {3, 4}));
    EXPECT_FALSE(view.isUnitHighlighted(unitAt({3, 6}), {3, 6}));
    EXPECT_EQ(battle.blockingHex(), noHex);

    // This direct query records (5, 5) as the blocking hex. Shading then tests lines through other
    // forest hexes, such as the one to (3, 6), and must leave that record as it is.
    ASSERT_FALSE(battle.lineOfSight({5, 4}, {5, 6}, false));
    view.setShadeMode(ShadeMode::Target);
    view.setShadeSource(unitAt(here), here);
    EXPECT_FALSE(view.isShaded({3, 4}));
    EXPECT_TRUE(view.isShaded({3, 6}));
    EXPECT_EQ(battle.blockingHex(), (HexCoord{5, 5}));
}

}  // namespace
}  // namespace dunmarch

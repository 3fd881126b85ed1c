/*
 * Compares whole pictures to check how units, markers and fog appear on the battle map. A test
 * usually builds a battle with stackOf, puts it in the window with show, changes the battle or the
 * view, and compares shownPicture, what the window holds now, with an earlier picture or with
 * redrawn, a full repaint. Equal pictures prove that something is hidden or that a partial redraw
 * left nothing behind; unequal ones prove that it shows. To test a partial redraw, shownPicture
 * must be taken before redrawn paints over it.
 */
#include "battle_view.h"

namespace dunmarch {
namespace {

using UnitDrawing = BattleViewTest;

constexpr HexCoord here{3, 3};

// The strengths 100, 101 and so on tell the units apart. A count of 0 gives an empty map, which
// serves as the bare ground for comparisons.
BattleBuilder stackOf(int count) {
    BattleBuilder builder(40, 40);
    for (int i = 0; i < count; ++i) builder.unit(here, infantry().strength(100 + i));
    return builder;
}

TEST_F(UnitDrawing, FogOfWarLeavesNoTrace) {
    show(stackOf(0).unit(here, armor().side(1)).hexFlags(here, HexFlag::Mines2 | HexFlag::Bunker | HexFlag::Trench));
    battle.setFogOfWar(1, true);
    // Supply of the hidden side and a deception stack that refers to its unit could betray it as
    // well, so they are added before the pictures are taken.
    battle.supplyGrid[{5, 5}] = {1, 80};
    battle.deceptionStacks[{2, 2}].push(unitAt(here));
    std::vector<QImage> hidden;
    for (ViewMode mode : allViewModes) {
        view.setViewMode(mode);
        hidden.push_back(view.shownPicture());
    }

    for (ViewMode mode : allViewModes) {
        show(stackOf(0), mode);
        // The pictures were stored in the order of allViewModes, so this index needs the modes to
        // be numbered from 0 in that order.
        EXPECT_EQ(view.shownPicture(), hidden[toInt(mode)]) << toInt(mode);
    }
}

TEST_F(UnitDrawing, AnUnidentifiedStackHidesWhatItHolds) {
    for (ViewMode mode : allViewModes) {
        const auto pictureOf = [&](BattleBuilder builder) {
            battle.setFogOfWar(1, true);
            show(builder.spotted(here, 0, SpotState::Unidentified), mode);
            return redrawn();
        };
        const QImage tanks = pictureOf(stackOf(0).unit(here, armor().side(1)).unit(here, armor().side(1)));
        // Two armored units and one of infantry must look alike, so that neither kind nor number
        // leaks out. The next check makes sure that the stack is drawn at all.
        EXPECT_EQ(tanks, pictureOf(stackOf(0).unit(here, infantry().side(1))));
        EXPECT_NE(tanks, pictureOf(stackOf(0)));
    }
}

TEST_F(UnitDrawing, EveryMarkerShowsInEveryView) {
    using enum HexFlag;
    // The markers that are not hex flags. The deception stack borrows the unit at {30, 30}, which
    // is why the bare battle below has one there.
    const std::vector<std::function<void()>> changes{
        [&] {
            battle.objectives[here] = {100, Nationality::Israeli};
        },
        [&] {
            battle.supplyGrid[here] = {1, 50};
        },
        [&] {
            battle.airDefenceGrid[here] = {0, 5};
        },
        [&] {
            battle.deceptionStacks[here].push(unitAt({30, 30}));
        },
        [&] {
            battle.markMove(here, {3, 4});
        },
    };
    for (ViewMode mode : allViewModes) {
        const BattleBuilder bare = stackOf(0).unit({30, 30}, infantry());
        show(bare, mode);
        std::vector<QImage> seen{redrawn()};
        // Compares with all pictures seen so far in this mode, not just the bare one, so two
        // markers that look the same fail too. Ten flags and five changes leave 16 pictures in the
        // list.
        const auto expectSomethingNew = [&] {
            EXPECT_EQ(std::ranges::count(seen, redrawn()), 0) << "mode " << toInt(mode) << ", marker " << seen.size();
            seen.push_back(view.shownPicture());
            // Puts the bare battle back, so that the next marker is seen alone.
            bare.buildInto(battle);
        };
        for (HexFlag flag :
             {Improved, Trench, Pillbox, Bunker, Mines1, Mines2, Mines3, Obstacles, Chemicals, Impassible}) {
            battle.setHexFlag(here, flag);
            expectSomethingNew();
        }
        for (const auto& change : changes) {
            change();
            expectSomethingNew();
        }
    }
}

TEST_F(UnitDrawing, AnEngineerBridgeShowsOnTheWaterThatItSpans) {
    constexpr HexCoord water{3, 4};
    for (ViewMode mode : allViewModes) {
        show(stackOf(0)
                 .terrain(water, Terrain::Water)
                 .unit(here, engineers().with(Capability::BridgeEngineer).facing(HexDirection::Down)),
             mode);
        // Cuts out only the water hex, which lies straight below the engineers, so that a change
        // on their own counter cannot pass for a bridge.
        const auto waterPicture = [&] { return redrawn().copy(squareAround(onScreen(water), view.halfRowHeight())); };
        const QImage open = waterPicture();
        unitAt(here).set(Status::HasBridge);
        EXPECT_NE(waterPicture(), open) << toInt(mode);
    }
}

TEST_F(UnitDrawing, SpecialMarkersOnTopHideTheStack) {
    show(stackOf(0).hexFlags(here, HexFlag::Mines1));
    const QImage minesAlone = redrawn();
    show(stackOf(2).hexFlags(here, HexFlag::Mines1));
    EXPECT_NE(view.shownPicture(), minesAlone);
    view.setSpecialMarkersOnTop(true);
    EXPECT_EQ(view.shownPicture(), minesAlone);
}

TEST_F(UnitDrawing, AnExitShowsItsPointsUnlessItsSideIsUnderFog) {
    const auto pictureOf = [&](int value) {
        battle.objectives[here] = {value, testNation(1)};
        return redrawn();
    };
    show(stackOf(0));
    // Seen openly, -250 looks like a plain 2. Under fog -250 and -950 must look the same, though
    // by that rule they would show 2 and 9, while positive values can still be told apart.
    EXPECT_EQ(pictureOf(-250), pictureOf(2));
    battle.setFogOfWar(1, true);
    EXPECT_EQ(pictureOf(-250), pictureOf(-950));
    EXPECT_NE(pictureOf(2), pictureOf(9));
}

TEST_F(UnitDrawing, PartialRedrawsAndScrollingMatchAFullRedraw) {
    for (bool piles : {true, false}) {
        for (ViewMode mode : allViewModes) {
            BattleBuilder builder = stackOf(6).objective({4, 4}, 150, 0).elevation({3, 4}, 3).elevation({4, 7}, 12);
            // Units across the whole width of rows 7 to 9 make sure that scrolling brings counters
            // in at the edges. They also provide the unit at {4, 8} that is the source of the
            // shade below.
            for (HexCoord hex : HexRect{0, 39, 7, 9})
                builder.unit(hex, armor().side(hex.x % 2)).unit(hex, headquarters());
            // The last round's order names an organization that the new battle no longer has.
            battle.aiOrders[0].clear();
            show(builder, mode);
            view.set3DCounters(piles);
            view.setDivisionalMarkings(true);
            view.setShowAiOrders(true);
            battle.aiOrders[0] = {AiOrder(entry("Side 0 Division"), {12, 5}, {.hqHex = {1, 8}})};
            view.setUnitHighlight(UnitHighlight::Headquarters);
            view.setShadeMode(ShadeMode::MaximumRange);
            view.setShadeSource(unitAt({4, 8}), {4, 8});

            battle.moveUnitsToHex(here, {2, 4}, {1, 2, 3, 4, 5, 6});
            // Names both the hex that was left and the one that was entered, since each needs new
            // pixels.
            view.redrawHexList({here, {2, 4}});
            const QImage afterMove = view.shownPicture();
            EXPECT_EQ(afterMove, redrawn()) << toInt(mode);

            // Nine steps out and seven back uncover all four edges in turn and end two rows and
            // two columns away from the start.
            for (int step = 0; step < 9; ++step) {
                view.lineDown();
                view.lineRight();
            }
            for (int step = 0; step < 7; ++step) {
                view.lineUp();
                view.lineLeft();
            }
            const QImage afterScroll = view.shownPicture();
            EXPECT_EQ(afterScroll, redrawn()) << toInt(mode);
        }
    }
}

TEST_F(UnitDrawing, ClicksLeafThroughAPileAndLeaveNoRemnants) {
    // Lifted whole, the taller pile stands higher than the redraw of a hex usually reaches.
    const std::vector<UnitSpec> kinds{armor(),      infantry(),     artillery(),  engineers(), headquarters(),
                                      supplyUnit(), antiAircraft(), helicopter(), destroyer()};
    const auto isAsRedrawn = [&] {
        // Fetched in a statement of its own, because the operands of == may be evaluated in either
        // order and redrawn() would wipe out any remnants first.
        const QImage shown = view.shownPicture();
        return shown == redrawn();
    };
    for (ViewMode mode : {ViewMode::Normal3D, ViewMode::ZoomOut3D}) {
        for (const int units : {6, 9}) {
            BattleBuilder builder = stackOf(0);
            for (int i = 0; i < units; ++i) builder.unit(here, kinds[i]);
            show(builder, mode);
            std::vector<QImage> seen;
            // With 6 units the first click only makes the hex the hot spot and the next six lift
            // one unit each, which gives seven different pictures. The eighth click, after the
            // loop, returns to the first. The units differ in kind so that no two steps look
            // alike.
            for (int lifted = 0; lifted <= units; ++lifted) {
                click(here);
                const QImage picture = view.shownPicture();
                EXPECT_EQ(std::ranges::count(seen, picture), 0) << units << " lifted " << lifted;
                EXPECT_EQ(picture, redrawn()) << units << " lifted " << lifted;
                seen.push_back(picture);
            }
            click(here);
            EXPECT_EQ(view.shownPicture(), seen[0]) << units;

            // The pile falls back to four when its hex stops being the hot spot, or most of the stack leaves it.
            for (int i = 0; i < units; ++i) click(here);
            view.setHotSpot({here.x, here.y + 2});
            EXPECT_TRUE(isAsRedrawn()) << units;
            view.setHotSpot(here);
            for (int i = 0; i < units; ++i) click(here);
            // The whole stack is lifted at this point, so the 6 or 9 lifted units are now more
            // than the 3 or 6 that remain.
            battle.moveUnitsToHex(here, {8, 8}, {1, 2, 3});
            view.redrawHexList({here, {8, 8}});
            EXPECT_TRUE(isAsRedrawn()) << units;
        }
    }
}

TEST_F(UnitDrawing, APileIsWholeAgainWhenTheHotSpotMovesOrTheStackShrinks) {
    show(stackOf(6), ViewMode::Normal3D);
    view.setHotSpot(here);
    const QImage whole = view.shownPicture();
    click(here);
    view.setHotSpot({1, 1});
    view.setHotSpot(here);
    // One unit had been lifted, and it must be back because the hot spot left the hex in between.
    EXPECT_EQ(view.shownPicture(), whole);

    for (int i = 0; i < 6; ++i) click(here);
    battle.removeStackUnits(here, {6});
    // Six units were lifted but five are left, so the pile starts over. It shows no more than four
    // counters then, which is why five units look the same as six did.
    EXPECT_EQ(redrawn(), whole);
}

TEST_F(UnitDrawing, APileStandsAsHighAsTheCountersAndBlanksThatItShows) {
    // The first row, in the column through the hex's centre, that differs from the hex without units.
    const auto topOfPile = [&](int units, int lifted) {
        show(stackOf(0), ViewMode::Normal3D);
        // The hot spot is set for both pictures, so its outline cannot be taken for the top of the
        // pile.
        view.setHotSpot(here);
        const QImage bare = view.shownPicture();
        show(stackOf(units), ViewMode::Normal3D);
        view.setHotSpot(here);
        for (int i = 0; i < lifted; ++i) click(here);
        const QImage pile = view.shownPicture();
        const int x = onScreen(here).x();
        int y = 0;
        while (y < pile.height() && pile.pixel(x, y) == bare.pixel(x, y)) ++y;
        return y;
    };
    struct Case {
        int units;
        int lifted;
        int countersHigh;
    };
    // Each has a blank on top. A counter is 6 pixels thick in this view. Once four or more of a taller pile are lifted,
    // the first unit left stands under three blanks; lifted whole, it shows a blank for each unit.
    const int threeHigh = topOfPile(3, 3);
    for (const Case test : {Case{3, 3, 3}, Case{6, 2, 4}, Case{7, 3, 4}, Case{7, 4, 4}, Case{7, 5, 4}, Case{7, 6, 4},
                            Case{5, 5, 5}, Case{7, 7, 7}, Case{10, 10, 10}}) {
        // Rows count downwards, so a higher pile has a smaller top row. Case{7, 7, 7} must stand 6
        // * (7 - 3) = 24 pixels above the pile of three, and Case{6, 2, 4} 6 pixels.
        EXPECT_EQ(threeHigh - topOfPile(test.units, test.lifted), 6 * (test.countersHigh - 3))
            << test.units << " lifted " << test.lifted;
    }
}

TEST_F(UnitDrawing, AFigureShowsItsFacingAndSelection) {
    show(stackOf(1), ViewMode::Normal3D);
    view.set3DCounters(false);
    view.setHotSpot(here);
    const QImage plain = view.shownPicture();

    // Units are counted from 0 here and the stack holds one, so 9 and -1 match no unit and must be
    // ignored.
    view.setSelectedUnits(std::array{9, -1});
    EXPECT_EQ(view.shownPicture(), plain);
    view.setSelectedUnits(std::array{0});
    EXPECT_NE(view.shownPicture(), plain);
    // Setting the hot spot clears the selection even when it is already on that hex.
    view.setHotSpot(here);
    EXPECT_EQ(view.shownPicture(), plain);

    unitAt(here).turnClockwise();
    // Turning the unit changes only the battle, so the window has to be redrawn before the new
    // facing can show.
    EXPECT_NE(redrawn(), plain);
}

TEST_F(UnitDrawing, TheOverviewHasADotForEachShownStackAndObjective) {
    show(stackOf(1)
             .unit({20, 20}, armor().side(1))
             .unit({30, 5}, armor().side(1))
             .spotted({20, 20}, 0)
             .objective({9, 30}, 50, 1));
    battle.setFogOfWar(1, true);
    MemoryDC dc({120, 120});
    view.drawOverview(dc, {120, 120});
    const auto colourAt = [&](HexCoord hex) {
        const QPoint pixel = view.hexToPixel(hex);
        // Scales from map pixels to the 120 pixels of the overview. The multiplication comes first
        // because whole-number division of a position by the map's size would give 0.
        return dc.picture().pixelColor(120 * pixel.x() / view.mapPixelWidth(), 120 * pixel.y() / view.mapPixelHeight());
    };
    EXPECT_EQ(colourAt(here), Qt::blue);
    EXPECT_EQ(colourAt({20, 20}), Qt::red);
    // Side 0 has not spotted this stack, so it gets no dot, unlike the one at {20, 20}.
    EXPECT_NE(colourAt({30, 5}), Qt::red);
    EXPECT_EQ(colourAt({9, 30}), Qt::yellow);
}

TEST_F(UnitDrawing, ASnapshotHoldsWhatTheWindowShows) {
    show(stackOf(2));
    // Moves away from the corner, so that a snapshot which ignores the scroll position would fail.
    view.scrollTo(1, 2);
    ASSERT_TRUE(view.saveSnapshot("snapshot.bmp"));
    // Images in different formats never compare equal, so the window's picture is first brought
    // into the format in which the saved file is read.
    EXPECT_EQ(QImage("snapshot.bmp"), view.shownPicture().convertToFormat(QImage::Format_RGB32));
    EXPECT_FALSE(view.saveSnapshot("no folder/snapshot.bmp"));
}

}  // namespace
}  // namespace dunmarch

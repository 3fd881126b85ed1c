/*
 * Sends mouse events to the map window and checks which listeners answer, which hexes become the
 * hot spot and the drop hex, and where the window scrolls to. Each listener appends a word to one
 * string, so a single comparison covers the order of the calls and the absence of others. The map
 * is larger than the window, which leaves room to scroll.
 */
#include "battle_view.h"

namespace dunmarch {
namespace {

class MapInput : public BattleViewTest {
protected:
    MapInput() {
        show(BattleBuilder(60, 40));
        view.clickListener = [this] { heard += "click "; };
        view.doubleClickListener = [this] { heard += "double "; };
        view.rightClickListener = [this] { heard += "right "; };
        view.dragListener = [this] { heard += "drag "; };
    }

    void press(HexCoord hex) { QTest::mousePress(view.viewport(), Qt::LeftButton, {}, onScreen(hex)); }
    // Takes a pixel and not a hex, so that a release can also fall outside the window.
    void release(QPoint point) { QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, point); }
    HexCoord position() const { return {view.columnPosition(), view.rowPosition()}; }

    std::string heard;
};

TEST_F(MapInput, ClicksSelectAndRightClicksDoNot) {
    // With the window scrolled, a click finds the right hex only if the scroll offset is taken
    // into account.
    view.scrollTo(10, 10);
    click({14, 15});
    click({14, 15});
    click({16, 12}, Qt::RightButton);
    EXPECT_EQ(heard, "click click right ");
    EXPECT_EQ(view.hotSpot, (HexCoord{14, 15}));
    EXPECT_EQ(view.dropHex, (HexCoord{16, 12}));
}

TEST_F(MapInput, AQuickSecondRightClickActsAgainAndIsNoDoubleClick) {
    click({16, 12}, Qt::RightButton);
    // The window system turns a quick second press on the same spot into a double-click.
    QTest::mouseDClick(view.viewport(), Qt::RightButton, {}, onScreen({16, 12}));
    EXPECT_EQ(heard, "right right ");
    EXPECT_EQ(view.dropHex, (HexCoord{16, 12}));
}

TEST_F(MapInput, ADragGoesFromThePressToTheRelease) {
    press({2, 3});
    release(onScreen({5, 4}));
    EXPECT_EQ(view.hotSpot, (HexCoord{2, 3}));
    EXPECT_EQ(view.dropHex, (HexCoord{5, 4}));

    // A double-click starts a drag just as a single press does.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, onScreen({2, 3}));
    release(onScreen({3, 3}));
    EXPECT_EQ(heard, "click drag double drag ");
}

TEST_F(MapInput, AReleaseOutsideOrWithoutAPressIsNoDrag) {
    press({2, 3});
    // The window is 600 pixels wide, so x = 700 lies outside. This release uses up the press,
    // which leaves the next one without a partner.
    release({700, 100});
    release(onScreen({5, 4}));
    EXPECT_EQ(heard, "click ");
}

// The window shows 22 columns and 11 rows.
TEST_F(MapInput, ScrollingKeepsAHexInTheMiddleHalf) {
    for (bool smooth : {false, true}) {
        view.smoothScroll = smooth;
        view.scrollToHex({30, 20}, ScrollGoal::Centred);
        // Half of 22 columns and of 11 rows lie before the hex: 30 - 11 = 19 and 20 - 5 = 15.
        EXPECT_EQ(position(), (HexCoord{19, 15}));
        view.scrollToHex({35, 17});
        EXPECT_EQ(position(), (HexCoord{19, 15}));
        // This hex would lie in window column 18 and row -1. The window moves only until it lies
        // in column 16 and row 2, where the previous hex was left in peace.
        view.scrollToHex({37, 14});
        EXPECT_EQ(position(), (HexCoord{21, 12}));
        view.scrollToHex({1, 39});
        // The map's edges stop the scrolling: 40 rows less the 11 shown leave 29 as the last
        // position.
        EXPECT_EQ(position(), (HexCoord{0, 29}));
    }
}

TEST_F(MapInput, AJumpSelectsAndANewViewModeMayKeepTheCentre) {
    view.jumpToMapPoint(view.hexToPixel({30, 20}));
    EXPECT_EQ(view.hotSpot, (HexCoord{30, 20}));

    // Moves the hot spot away from the centre, so that the two mode changes differ: the first
    // keeps (30, 20) in the middle, the second goes to the hot spot.
    view.setHotSpot({0, 0});
    view.setViewMode(ViewMode::Normal3D, ViewCentre::Unchanged);
    EXPECT_EQ(position(), view.centringPosition({30, 20}));
    view.setViewMode(ViewMode::Normal2D);
    EXPECT_EQ(position(), (HexCoord{0, 0}));
}

}  // namespace
}  // namespace dunmarch

/*
 * Tests the lowest layer of the main window through a frame whose document is empty. One test
 * measures the docked panel on the four sides of the window; the other compares pictures of the
 * map to see a mark come and go. The window is real, so it has to be shown and laid out before
 * anything is measured.
 */
#include "shell/main_frame_base.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/profile.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"

namespace dunmarch {
namespace {

/// The frame's lowest layer, without a document of its own.
class BareFrame : public MainFrameBase {
public:
    BareFrame() {
        // Turns the intro off in the profile before the window is created.
        writeProfileInt("Options", "intro", 0);
        createWindow();
        resize(800, 600);
    }

    using MainFrameBase::layOut;

private:
    bool onNewDocument() override { return true; }
};

struct FrameTest : testing::Test {
    // Declared before the frame, so the folder exists when the frame is built and outlasts it.
    GameFolder folder;
    BareFrame frame;
};

TEST_F(FrameTest, ThePanelIsItsDockedSizeInsideOnEverySide) {
    frame.show();
    for (DockSide side : {DockSide::Left, DockSide::Right, DockSide::Top, DockSide::Bottom}) {
        frame.infoPanel->setDockSide(side);
        frame.layOut();
        // Lets Qt deliver the pending resize events before the panel is measured.
        QApplication::processEvents();
        const QSize inside = frame.infoPanel->viewport()->size();
        // Only the dimension across the docked edge is compared with the docked size.
        if (frame.infoPanel->isVertical()) {
            EXPECT_EQ(inside.width(), InfoPanel::dockedSize.width()) << toInt(side);
        } else {
            EXPECT_EQ(inside.height(), InfoPanel::dockedSize.height()) << toInt(side);
        }
    }
}

// The forest at y = 3 stands between the observer at y = 1 and the unit at y = 5, so it blocks the
// sight and gets marked. The picture without a mark is kept for comparison.
TEST_F(FrameTest, TheBlockedSightMarkGoesThoughALaterTestOfSightForgotIt) {
    constexpr HexCoord observer{2, 1};
    constexpr HexCoord woods{2, 3};
    BattleBuilder{}.visibility(6).terrain(woods, Terrain::Forest).unit({2, 5}, infantry()).buildInto(frame.gameState);
    frame.mapView->reset();
    frame.show();
    frame.mapView->redrawAll();
    const QImage unmarked = frame.mapView->shownPicture();

    ASSERT_FALSE(frame.gameState.lineOfSight(observer, {2, 5}, true));
    frame.redrawHex(frame.gameState.blockingHex());
    ASSERT_NE(frame.mapView->shownPicture(), unmarked);

    // As a team mate's move spots its hex.
    EXPECT_FALSE(frame.gameState.canSee(observer, {2, 5}));
    EXPECT_EQ(frame.gameState.blockingHex(), noHex);
    // The game state has just forgotten the hex, so the frame must know by itself which one to
    // redraw.
    frame.clearBlockingHex();
    EXPECT_EQ(frame.mapView->shownPicture(), unmarked);
}

}  // namespace
}  // namespace dunmarch

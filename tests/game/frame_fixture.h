#pragma once

#include <gmock/gmock.h>

#include <QTest>

#include "game/app/game_app.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {

/// The real main window, worked with mouse and keys.
class FrameFixture : public testing::Test {
protected:
    /// Opens the battle as it was built, with both sides played by hand.
    void open(const BattleBuilder& builder) {
        frame.options.promptForScenario = false;
        frame.resize(1200, 900);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        builder.buildInto(battle);
        frame.forgetFormerBattle();
        frame.onBattleLoaded();
        map().setViewMode(ViewMode::Normal2D);
    }

    MapView& map() const { return *frame.mapView; }
    QPoint pointOf(HexCoord hex) const { return map().hexToPixel(hex) - map().scrollOffset(); }

    void clickHex(HexCoord hex) const { QTest::mouseClick(&map(), Qt::LeftButton, {}, pointOf(hex)); }
    void selectStack(HexCoord hex) const {
        clickHex(hex);
        QTest::mouseDClick(&map(), Qt::LeftButton, {}, pointOf(hex));
        QTest::mouseRelease(&map(), Qt::LeftButton, {}, pointOf(hex));
    }
    void rightClick(HexCoord hex, Qt::KeyboardModifiers held = {}) {
        // Through the window, so that the application sees which keys are held.
        QTest::mouseClick(frame.windowHandle(), Qt::RightButton, held, map().mapTo(&frame, pointOf(hex)));
    }
    void dragTo(HexCoord hex) const {
        QTest::mousePress(&map(), Qt::LeftButton, {}, pointOf(frame.hotSpot()));
        QTest::mouseRelease(&map(), Qt::LeftButton, {}, pointOf(hex));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers held = {}) {
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(frame.windowHandle(), key, held);
    }
    void run(Command command) { EXPECT_TRUE(frame.commands.run(command)); }

    GameFolder folder;
    ModalScript script;
    GameApp game{StartOptions{}};
    MainFrame& frame = game.frame();
    GameState& battle = frame.gameState;
};

}  // namespace dunmarch

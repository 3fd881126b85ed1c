#pragma once

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>

#include "game/app/game_app.h"
#include "platform/profile.h"
#include "support/battle_builder.h"
#include "support/gui/game_folder.h"
#include "support/gui/modal_script.h"

namespace dunmarch {

/// The real main window, worked with mouse and keys.
class FrameFixture : public testing::Test {
protected:
    /// Opens the battle as it was built, with both sides played by hand.
    void open(const BattleBuilder& builder) {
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

    void clickHex(HexCoord hex) const { QTest::mouseClick(map().viewport(), Qt::LeftButton, {}, pointOf(hex)); }
    void selectStack(HexCoord hex) const {
        clickHex(hex);
        QTest::mouseDClick(map().viewport(), Qt::LeftButton, {}, pointOf(hex));
        QTest::mouseRelease(map().viewport(), Qt::LeftButton, {}, pointOf(hex));
    }
    void rightClick(HexCoord hex, Qt::KeyboardModifiers held = {}) {
        // Through the window, so that the application sees which keys are held.
        QTest::mouseClick(frame.windowHandle(), Qt::RightButton, held, map().viewport()->mapTo(&frame, pointOf(hex)));
    }
    void dragTo(HexCoord hex) const {
        QTest::mousePress(map().viewport(), Qt::LeftButton, {}, pointOf(frame.hotSpot()));
        QTest::mouseRelease(map().viewport(), Qt::LeftButton, {}, pointOf(hex));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers held = {}) {
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(frame.windowHandle(), key, held);
    }
    void run(Command command) { EXPECT_TRUE(frame.commands.run(command)); }

    /// Without the introduction and the prompt for a scenario.
    static StartOptions quietStart() {
        QApplication::setApplicationName("Dunmarch");
        clearProfile();
        writeProfileInt("Options", "intro", 0);
        writeProfileInt("Options", "prompt", 0);
        return {};
    }

    GameFolder folder;
    ModalScript script;
    GameApp game{quietStart()};
    MainFrame& frame = game.frame();
    GameState& battle = frame.gameState;
};

}  // namespace dunmarch

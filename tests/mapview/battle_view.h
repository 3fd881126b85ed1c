#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "ai/game_state.h"
#include "mapview/map_view.h"
#include "support/battle_builder.h"
#include "terrain_view.h"

namespace dunmarch {

/// A battle in a map window of 600 x 400 pixels that does not blink.
class BattleViewTest : public testing::Test {
protected:
    BattleViewTest() {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(600, 400);
        view.setBlinkHotSpot(false);
        view.smoothScroll = false;
        view.show();
        QApplication::processEvents();
    }

    void show(const BattleBuilder& builder, ViewMode mode = ViewMode::Normal2D) {
        // The builder resets only the layers that it fills: the computer's orders would point into the former order of
        // battle.
        battle.aiOrders = {};
        builder.buildInto(battle);
        view.reset();
        view.setViewMode(mode);
    }

    QImage redrawn() {
        view.redrawAll();
        return view.shownPicture();
    }
    QPoint onScreen(HexCoord hex) const { return view.hexToPixel(hex) - view.scrollOffset(); }
    void click(HexCoord hex, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(view.viewport(), button, {}, onScreen(hex));
    }
    HexUnit& unitAt(HexCoord hex, int position = 1) { return *battle.stackAt(hex).unitAt(position); }
    const OobEntry& entry(std::string_view name) const { return entryNamed(battle.orderOfBattle, name); }

    GameFolder folder;
    GameState battle;
    MapView view{battle};
};

}  // namespace dunmarch

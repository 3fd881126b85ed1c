#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "mapview/map_view_overview.h"
#include "support/gui/game_folder.h"

namespace dunmarch {

inline constexpr auto allViewModes = enumValues<ViewMode, 4>();

/// The terrain layers alone, shown in 600 x 400 pixels, without outlines or blinking.
class TerrainView : public MapViewOverview {
public:
    explicit TerrainView(const HexMap& map) : MapViewOverview(map) {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        resize(600, 400);
        setBlinkHotSpot(false);
        setHexOutlines(false);
        show();
        QApplication::processEvents();
    }

    using MapViewOverview::blink;
    using MapViewOverview::drawShadeTile;

    QImage pictureIn(ViewMode mode) {
        changeViewMode(mode, {0, 0});
        return shownPicture();
    }

    /// These hold for every hex.
    bool damaged = false;
    bool rubble = false;

protected:
    bool isRailDamaged(HexCoord /*hex*/) const override { return damaged; }
    bool isBridgeDamaged(HexCoord /*hex*/) const override { return damaged; }
    bool isHexsideDamaged(HexCoord /*hex*/, HexDirection /*side*/) const override { return damaged && is3D(); }
    bool isRubble(HexCoord /*hex*/) const override { return rubble; }
};

/// A level, clear map of 60 x 40 hexes, and its view.
class TerrainTest : public testing::Test {
protected:
    void raise(HexCoord hex, int level) { map.hexes[hex].elevationIndex = static_cast<std::uint8_t>(level); }
    void add(HexCoord hex, HexsideFeature feature, DirectionSet sides) {
        map.hexes[hex].features[feature].add(sides);
        map.mirrorHexsideFeatures();
    }

    GameFolder folder;
    HexMap map{60, 40};
    TerrainView view{map};
};

}  // namespace dunmarch

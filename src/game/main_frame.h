#pragma once

#include "game/main_frame_file.h"

namespace dunmarch {

/// The main window. This, its top layer, has the Help menu and decides what a click or drag on the map means.
class MainFrame : public MainFrameFile {
public:
    explicit MainFrame(const StartOptions& start);

private:
    void bindHelpCommands();

    void onMapClick();
    void onMapDoubleClick();
    void onMapRightClick();
    void onMapDrag();

    /// Refuses the order when the player here may not act.
    bool mayGiveOrders();
    bool isAdjacentToHotSpot(HexCoord hex) const { return HexDirection::between(hotSpot(), hex).isValid(); }
    /// Units can be seen in the hex, and they are the enemy of those in the hot spot.
    bool showsEnemy(HexCoord hex) const;
};

}  // namespace dunmarch

#pragma once

#include "game/main_frame_assault.h"

namespace dunmarch {

/// The View menu with Shade and Highlight, zooming, and Next Stack.
class MainFrameView : public MainFrameAssault {
public:
    MainFrameView();

protected:
    void onCreate() override;

private:
    void bindToggles();
    void bindViewModes();
    void bindShadesAndHighlights();

    void setViewModeFromMenu(ViewMode mode);
    void zoomBy(int steps);
    void onHighlight(UnitHighlight highlight);

    void onLocations();
    void onShowOrganization();
    void onFindUnit();
    void showUnitOnMap(const OobEntry& unit);
    void onJump();
    void onHexByCoordinate();
    void onNextStack();
};

}  // namespace dunmarch

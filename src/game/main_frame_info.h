#pragma once

#include "game/main_frame_units.h"

namespace dunmarch {

class PlaceListDialog;

/// The Info menu.
class MainFrameInfo : public MainFrameUnits {
public:
    MainFrameInfo();

    void showVictoryDialog();

protected:
    /// Runs the dialog, and scrolls to each place that is selected in it.
    void browsePlaces(PlaceListDialog&& dialog);

private:
    void showWeatherReport();
    HeapString forecastText() const;
};

}  // namespace dunmarch

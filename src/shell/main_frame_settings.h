#pragma once

#include "shell/main_frame_base.h"

namespace dunmarch {

/// The Settings menu.
class MainFrameSettings : public MainFrameBase {
public:
    MainFrameSettings();

private:
    void bindFrameSwitches();
    void bindMapSwitches();
    void bindInitialViews();
    void bindDockSides();
    /// A checked item that flips `setting`, and then calls `apply`.
    void bindSwitch(Command command, bool& setting, Callback apply = {});
};

}  // namespace dunmarch

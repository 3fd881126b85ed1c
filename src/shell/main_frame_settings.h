/*
 * Declares the main frame's Settings layer, built on MainFrameBase, with its binding steps and
 * switch flipping kept private.
 */
#pragma once

#include "shell/main_frame_base.h"

namespace dunmarch {

/// The Settings menu.
class MainFrameSettings : public MainFrameBase {
public:
    MainFrameSettings();

private:
    void bindSwitches();
    void bindInitialViews();
    void bindDockSides();
    void flip(const StoredSwitch& setting);
};

}  // namespace dunmarch

#pragma once

#include <memory>

#include "game/main_frame.h"

namespace dunmarch {

/// The game's start-up: the program-wide settings, then the main window.
class GameApp {
public:
    /// A `QApplication` must exist. The window is ready, but not shown yet.
    explicit GameApp(const StartOptions& start);

    MainFrame& frame() { return *mainFrame; }

private:
    std::unique_ptr<MainFrame> mainFrame;
};

}  // namespace dunmarch

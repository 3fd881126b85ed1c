#pragma once

#include <functional>

class QRect;

namespace dunmarch {

/// Paints whatever waits to be painted, in every window, and handles no other event.
void updateWindows();

/// Paints at once what a window that has just closed covered of the others, in screen coordinates. The window system
/// asks for it only when events are next handled, and work that goes on meanwhile would leave the closed window's
/// picture standing over the window below.
void repaintUncovered(const QRect& area);

/// Shows what was drawn and waits. No input, timer or network message gets in meanwhile; sounds go on playing.
void animationPause(int milliseconds);

using Pause = std::function<void(int milliseconds)>;

/// Replaces what `animationPause` does and returns the former replacement. Empty means the real pause.
Pause replaceAnimationPause(Pause pause);

}  // namespace dunmarch

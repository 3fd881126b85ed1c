#pragma once

#include <functional>

namespace dunmarch {

/// Paints whatever waits to be painted, in every window, and handles no other event.
void updateWindows();

/// Shows what was drawn and waits. No input, timer or network message gets in meanwhile; sounds go on playing.
void animationPause(int milliseconds);

using Pause = std::function<void(int milliseconds)>;

/// Replaces what `animationPause` does and returns the former replacement. Empty means the real pause.
Pause replaceAnimationPause(Pause pause);

}  // namespace dunmarch

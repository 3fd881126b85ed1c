#pragma once

#include "support/scratch_folder.h"

namespace dunmarch {

/// A working copy of the built game folder, which is the working directory while this lives. Pictures, sounds and clips
/// are links to the built ones: remove one before writing in its place. All other files are copies.
class GameFolder : public ScratchFolder {
public:
    GameFolder();
};

}  // namespace dunmarch
